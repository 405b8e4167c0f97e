// README's worked example is what the writers write, byte for byte: the
// three blocks of "The map formats", each line ending with CR LF and the
// blank an NCSA area line ends with shown as "␠".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/atomic_file.h"
#include "mapfiles/map_source.h"
#include "support/example_map.h"

namespace quorvel {
namespace {

std::string ReadmeText() {
    std::ifstream in(std::string(QUORVEL_SOURCE_DIR) + "/README.md", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The code block after the line that starts with `heading`, as the file
// would hold it: CR LF line ends, "␠" read as the blank it stands for.
std::string BlockAfter(const std::string& readme, const std::string& heading) {
    const std::size_t at = readme.find("\n" + heading);
    if (at == std::string::npos) return "heading not found: " + heading;
    const std::size_t open = readme.find("```", at);
    const std::size_t begin = readme.find('\n', open) + 1;
    const std::size_t end = readme.find("```", begin);
    std::string block;
    for (std::size_t pos = begin; pos < end;) {
        const std::size_t eol = readme.find('\n', pos);
        block += readme.substr(pos, eol - pos) + "\r\n";
        pos = eol + 1;
    }
    for (std::size_t mark; (mark = block.find("\u2420")) != std::string::npos;) block.replace(mark, 3, " ");
    return block;
}

TEST(ReadmeExamples, AreTheWritersBytes) {
    const std::string readme = ReadmeText();
    ASSERT_FALSE(readme.empty());
    const MapModel doc = testing::ExampleMap();
    EXPECT_EQ(BlockAfter(readme, "NCSA map file"), LinesText(NcsaLines(doc)));
    EXPECT_EQ(BlockAfter(readme, "CERN map file"), LinesText(CernLines(doc)));
    EXPECT_EQ(BlockAfter(readme, "HTML client-side map"), LinesText(HtmlLines(doc, "LOGO.GIF", "nav")));
}

TEST(ReadmeExamples, NameTheZoomByItsItem) {
    const std::string readme = ReadmeText();
    ASSERT_NE(readme.find("\n13. **Zoom**"), std::string::npos);
    EXPECT_NE(readme.find("at the zoom chosen, see 13)"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
