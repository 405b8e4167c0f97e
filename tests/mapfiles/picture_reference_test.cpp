// How a saved page and SVG map refer to their picture: by its path relative to
// the saved file, the bare name beside it, and a warning when the reference
// cannot find the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/map_model.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/picture_reference.h"
#include "mapfiles/svg_map_writer.h"
#include "writer_scratch.h"

namespace quorvel {
namespace {

using testing::ReadBytes;
using testing::ScratchFolderTest;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Adds a small tree of folders and pictures to the scratch folder, so that references can go up,
// down and sideways.
class PictureReferenceTest : public ScratchFolderTest {
protected:
    void SetUp() override {
        // create_directory makes one level at a time, so a parent has to stand before its child in
        // this list. The names with a blank, "#" and ":" are there for the escaping cases.
        for (const char* dir : {"pages", "pages/deep", "pics", "pics/a b#1", "x:y"}) fs::create_directory(folder / dir);
        for (const char* picture : {"top.png", "pages/beside.png", "pics/p.png", "pics/a b#1/q r.png", "x:y/c.png"}) {
            // The content is no real image: the tests ask only that a file is there, and no
            // picture has to be decoded.
            WriteBytes(folder / picture, "picture");
        }
    }
};

TEST_F(PictureReferenceTest, IsThePathFromTheSavedFileToThePicture) {
    struct Case {
        std::string picture;
        std::string saved;
        std::string url;
    };
    // From pages/deep/map.htm to top.png the way leads up two folders, hence "../../top.png".
    // Names are escaped one by one and the slashes between them stay. The colon in "x:y" has to
    // become %3A, or a browser would take "x" for a scheme. The last row shows that "." and ".."
    // are resolved before the paths are compared: pages/deep/../map.htm counts as lying in pages.
    const std::vector<Case> cases{
        {"pages/beside.png", "pages/map.htm", "beside.png"},
        {"top.png", "map.htm", "top.png"},
        {"top.png", "pages/map.htm", "../top.png"},
        {"top.png", "pages/deep/map.htm", "../../top.png"},
        {"pics/p.png", "pages/map.htm", "../pics/p.png"},
        {"pages/beside.png", "map.htm", "pages/beside.png"},
        {"pages/beside.png", "pages/deep/map.htm", "../beside.png"},
        {"pics/a b#1/q r.png", "pages/map.htm", "../pics/a%20b%231/q%20r.png"},
        {"x:y/c.png", "map.htm", "x%3Ay/c.png"},  // not a scheme
        {"pics/./p.png", "pages/deep/../map.htm", "../pics/p.png"},
    };
    for (const Case& c : cases) {
        // None of the saved files exists at this point; only the pictures do. The reference comes
        // from the path the file will have.
        const PictureReference reference = ReferToPicture(Path(c.picture), Path(c.saved));
        EXPECT_EQ(reference.url, c.url) << c.picture << " from " << c.saved;
        // The streamed text is evaluated only when the check fails, and then there is a warning to
        // dereference.
        EXPECT_FALSE(reference.warning) << *reference.warning;
    }
}

TEST_F(PictureReferenceTest, APictureThatCannotBeFoundKeepsTheBareNameAndIsWarnedOf) {
    const std::string saved = Path("pages/map.htm");
    struct Case {
        std::string imageName;
        std::string url;
        // Only a piece of the warning, searched for within it, so the rest of the wording may
        // change.
        std::string why;
    };
    // An empty name gives an empty URL. "file not found" is treated as any other name and escaped.
    // The last row names an existing folder: that something stands at the path is not enough.
    const std::vector<Case> cases{
        {"", "", "no picture is known"},
        {"file not found", "file%20not%20found", "there is no picture at \"file not found\""},
        {Path("pics/gone.png"), "gone.png", "there is no picture at \"" + Path("pics/gone.png") + "\""},
        {Path("pics"), "pics", "there is no picture at"},
    };
    for (const Case& c : cases) {
        const PictureReference reference = ReferToPicture(c.imageName, saved);
        EXPECT_EQ(reference.url, c.url) << c.imageName;
        // Stops the test here, because the lines below dereference the warning.
        ASSERT_TRUE(reference.warning) << c.imageName;
        EXPECT_NE(reference.warning->find("\"" + saved + "\""), std::string::npos) << *reference.warning;
        EXPECT_NE(reference.warning->find(c.why), std::string::npos) << *reference.warning;
    }
}

TEST_F(PictureReferenceTest, ANameAUrlWouldCutIsWarnedOf) {
    // On POSIX systems a backslash is an ordinary character in a file name, so this is one file in
    // pics, not a folder "a" with a file in it.
    WriteBytes(folder / "pics/a\\b.png", "picture");
    const PictureReference reference = ReferToPicture(Path("pics/a\\b.png"), Path("pages/map.htm"));
    // The bare name is cut at the backslash, so the URL names b.png although the picture exists
    // under its full name. That is why a warning is due even for a picture that was found.
    EXPECT_EQ(reference.url, "../pics/b.png");
    ASSERT_TRUE(reference.warning);
    EXPECT_NE(reference.warning->find("a\\b.png"), std::string::npos) << *reference.warning;
}

TEST_F(PictureReferenceTest, WithoutASavedFileTheBareNameStands) {
    // An empty saved path gives no folder to start from, so the picture's own folder is dropped
    // and nothing is warned of.
    const PictureReference reference = ReferToPicture(Path("pics/p.png"), "");
    EXPECT_EQ(reference.url, "p.png");
    EXPECT_FALSE(reference.warning);
}

MapModel OneRectangle() {
    MapModel doc;
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.URL = "a.htm";
    h.Coords = {1, 1, 5, 5};
    // The index of the last coordinate in use, not their number: four values give 3.
    h.LastCoord = 3;
    doc.HotSpots.push_back(h);
    return doc;
}

TEST_F(PictureReferenceTest, ANewPageAndAnSvgMapReferToThePictureFromTheirFolder) {
    const MapModel doc = OneRectangle();
    const FileResult page = WriteMapFile(doc, Path("pages/map.htm"), MapType::HTML, "nav", Path("pics/p.png"));
    ASSERT_TRUE(page.ok) << page.message;
    EXPECT_TRUE(page.warning.empty()) << page.warning;
    // The 50 bytes are the img line with 39, its CR LF with 2 and "<map name" with 9. This proves
    // that the img line comes first and the map follows directly.
    EXPECT_EQ(ReadBytes(folder / "pages/map.htm").substr(0, 50), "<img src=\"../pics/p.png\" usemap=\"#nav\">\r\n<map name");

    const FileResult svg = WriteSvgMapFile(doc, Path("pages/map.svg"), Path("pics/p.png"), {20, 10});
    ASSERT_TRUE(svg.ok) << svg.message;
    EXPECT_TRUE(svg.warning.empty()) << svg.warning;
    EXPECT_NE(ReadBytes(folder / "pages/map.svg").find("href=\"../pics/p.png\""), std::string::npos);
}

TEST_F(PictureReferenceTest, APictureBesideThePageKeepsTodaysBytes) {
    const MapModel doc = OneRectangle();
    ASSERT_TRUE(WriteMapFile(doc, Path("pages/map.htm"), MapType::HTML, "nav", Path("pages/beside.png")).ok);
    // The model has no default URL, so the writer ends the map with a default area marked nohref.
    EXPECT_EQ(ReadBytes(folder / "pages/map.htm"),
              "<img src=\"beside.png\" usemap=\"#nav\">\r\n<map name=\"nav\">\r\n"
              "<area shape=\"rect\" coords=\"1,1,5,5\" href=\"a.htm\">\r\n"
              "<area shape=\"default\" nohref>\r\n</map>\r\n");
}

TEST_F(PictureReferenceTest, AWriteWhosePictureCannotBeFoundSucceedsWithAWarning) {
    const MapModel doc = OneRectangle();
    // The picture's name does not decide whether the write succeeds: ok and warning are separate
    // results, and the file is written either way.
    const FileResult page = WriteMapFile(doc, Path("pages/map.htm"), MapType::HTML, "nav", "file not found");
    ASSERT_TRUE(page.ok) << page.message;
    EXPECT_NE(page.warning.find("pages/map.htm"), std::string::npos) << page.warning;
    const FileResult svg = WriteSvgMapFile(doc, Path("pages/map.svg"), Path("gone.png"), {20, 10});
    ASSERT_TRUE(svg.ok) << svg.message;
    EXPECT_NE(svg.warning.find("gone.png"), std::string::npos) << svg.warning;
    // A server map names no picture: nothing to warn of.
    EXPECT_TRUE(WriteMapFile(doc, Path("nav.map"), MapType::NCSA, "", "file not found").warning.empty());
}

TEST_F(PictureReferenceTest, ANewMapPutIntoAPageRefersFromThePageButAnUpdatedOneAddsNoImg) {
    const MapModel doc = OneRectangle();
    WriteBytes(folder / "pages/site.html", testing::kPageWithEmptyNavMap);
    // The page has no map "new", so one is added together with an img line, and that line needs
    // the reference to the picture.
    const FileResult added = WriteMapFile(doc, Path("pages/site.html"), MapType::HTML, "new", Path("top.png"));
    ASSERT_TRUE(added.ok) << added.message;
    EXPECT_TRUE(added.warning.empty()) << added.warning;
    EXPECT_NE(ReadBytes(folder / "pages/site.html").find("<img src=\"../top.png\" usemap=\"#new\">"),
              std::string::npos);
    // "nav" is already in the page, so only the map is updated. The picture is not referred to,
    // and a name that cannot be found gives no warning.
    const FileResult updated = WriteMapFile(doc, Path("pages/site.html"), MapType::HTML, "nav", "file not found");
    ASSERT_TRUE(updated.ok) << updated.message;
    EXPECT_TRUE(updated.warning.empty()) << updated.warning;
}

}  // namespace
}  // namespace quorvel
