// What the reader, search and listing fuzz targets share: a private folder made
// for the run (removed at exit), files written into it, and a check that stops
// the run with a message.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace quorvel::fuzzing {

// Made on first use and never destroyed, so that the clean-up at exit can
// still name it.
inline const std::string& PrivateFolder() {
    static const std::string* folder = [] {
        const char* base = std::getenv("TMPDIR");
        auto* path = new std::string(std::string(base && *base ? base : "/tmp") + "/quorvel-fuzz-XXXXXX");
        if (::mkdtemp(path->data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return path;
    }();
    return *folder;
}

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// Writes the bytes to a file of the private folder and gives its path.
inline std::string WriteInput(const char* name, std::string_view bytes) {
    const std::string path = PrivateFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Check(out.good(), "cannot write the input file");
    return path;
}

}  // namespace quorvel::fuzzing
