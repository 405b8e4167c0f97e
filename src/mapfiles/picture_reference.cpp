/*
 * Works out the URL by which a saved file points at its picture, with a warning when that URL will
 * not find it. ReferToPicture makes both names absolute, takes the picture's path relative to the
 * saved file's folder and puts the encoded folders before the encoded file name. Its failures
 * return early with a URL that can still be written and a sentence from Unreached, which
 * WithPictureWarning later adds to the result of the write.
 */
#include "mapfiles/picture_reference.h"

#include <filesystem>
#include <system_error>

#include "mapfiles/map_source.h"
#include "mapfiles/picture_url.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

namespace fs = std::filesystem;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Unreached(std::string_view savedFile, const std::string& url, const std::string& why) {
    return FilledText(QUORVEL_TR("PictureReference", "%1 refers to its picture as %2, which does not find it: %3"),
                      {Quoted(savedFile), Quoted(url), why});
}

// The absolute, lexically normal form: a browser resolves "../" in a file URL
// by its text, not through symbolic links.
std::optional<fs::path> AbsolutePath(std::string_view name) {
    // The error_code overload reports a failure instead of throwing; ReferToPicture treats the
    // nullopt like a missing picture.
    std::error_code ec;
    fs::path path = fs::absolute(fs::path(std::string(name)), ec);
    if (ec) return std::nullopt;
    return path.lexically_normal();
}

// "seg/seg/" for the folders of `relative`, "../" for each step up.
std::string FolderPart(const fs::path& relative) {
    std::string url;
    // parent_path() drops the file name: "../img/a.gif" gives "../img/", and a picture beside the
    // saved file gives "".
    for (const fs::path& segment : relative.parent_path()) {
        const std::string text = segment.string();
        url += (text == ".." ? text : FolderSegmentUrl(text)) + "/";
    }
    return url;
}

}  // namespace

PictureReference ReferToPicture(std::string_view imageName, std::string_view savedFile) {
    const std::string bare = PictureUrl(imageName);
    // Tested before the empty image name, so that text going to no file never gets a warning.
    if (savedFile.empty()) return {bare, std::nullopt};
    if (imageName.empty()) return {bare, Unreached(savedFile, bare, QUORVEL_TR("PictureReference", "no picture is known"))};
    const std::optional<fs::path> picture = AbsolutePath(imageName);
    const std::optional<fs::path> saved = AbsolutePath(savedFile);
    std::error_code ec;
    // With an error code, is_regular_file answers false for a path it cannot examine, and a folder
    // fails here too.
    if (!picture || !saved || !fs::is_regular_file(*picture, ec)) {
        return {bare, Unreached(savedFile, bare,
                                FilledText(QUORVEL_TR("PictureReference", "there is no picture at %1"), {Quoted(imageName)}))};
    }
    const fs::path relative = picture->lexically_relative(saved->parent_path());
    // Empty when the two paths have different roots, such as two Windows drives.
    if (relative.empty()) {
        return {bare, Unreached(savedFile, bare,
                                FilledText(QUORVEL_TR("PictureReference", "no relative path leads from it to %1"),
                                           {Quoted(imageName)}))};
    }
    const std::string url = FolderPart(relative) + bare;
    // Where the file system allows ":" in names, "a:b.gif" is cut to "b.gif" by PictureFileName
    // but not by filename(), so the URL would ask for another file.
    if (PictureFileName(imageName) != picture->filename().string()) {
        return {url, Unreached(savedFile, url,
                               FilledText(QUORVEL_TR("PictureReference", "a URL cannot name the picture %1 by its \"\\\" or \":\""),
                                          {Quoted(imageName)}))};
    }
    return {url, std::nullopt};
}

FileResult WithPictureWarning(FileResult written, const PictureReference& reference) {
    if (written.ok && reference.warning) written.warning = *reference.warning;
    return written;
}

}  // namespace quorvel
