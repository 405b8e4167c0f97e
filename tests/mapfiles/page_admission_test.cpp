// A page goes to the HTML parser only within the limits of a page read as
// HTML and with the memory its parse needs; a parse that runs out of memory
// all the same is abandoned whole. Pages below the limits, however deep or
// wide, read as before.
#include "mapfiles/page_admission.h"

#include <gtest/gtest.h>
#include <gumbo.h>

#include <string>

#include "mapfiles/gumbo_parse.h"
#include "mapfiles/html_page.h"
#include "mapfiles/page_map_reading.h"
#include "mapfiles/page_prescan.h"
#include "mapfiles/parse_memory.h"

namespace quorvel {
namespace {

std::string Repeat(const std::string& text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;

TEST(AdmitPage, RefusesAPageLargerThanTheLimitInWholeMegabytes) {
    EXPECT_FALSE(PageSizeRefusal(kMaxPageBytes));
    EXPECT_EQ(PageSizeRefusal(kMaxPageBytes + 1),
              "the page is 65 MB, more than the 64 MB that a page read as HTML may have");
    PageLimits limits;
    limits.bytes = kMegabyte;
    EXPECT_EQ(AdmitPage(std::string(3 * kMegabyte - 5, ' '), limits).refusal,
              "the page is 3 MB, more than the 1 MB that a page read as HTML may have");
}

TEST(AdmitPage, RefusesWhatThePreScanRefusesSayingWhy) {
    const PageAdmission deep = AdmitPage(Repeat("<div>", 2000));
    ASSERT_TRUE(deep.refusal);
    EXPECT_EQ(*deep.refusal, "the page nests elements more than 1024 deep (line 1), which would make reading it take "
                             "very long; real pages stay far below that");
}

TEST(AdmitPage, RefusesAPageWhoseParseNeedsMoreMemoryThanIsLeft) {
    const std::string page = Repeat("<p>x", 100000);
    PageLimits limits;
    limits.memory = 10 * kMegabyte;
    const PageAdmission admission = AdmitPage(page, limits);
    const std::uint64_t needed = ParserMemoryEstimate(page.size(), ScanPage(page));
    ASSERT_GT(needed, 10 * kMegabyte);
    EXPECT_EQ(admission.refusal, "reading the page needs about " + MegabytesText(needed) +
                                     " of memory, more than the 10 MB left to this program");
    limits.memory = needed;
    EXPECT_FALSE(AdmitPage(page, limits).refusal);
}

// The estimate is never below what the parser takes, for pages of every kind.
TEST(ParserMemoryEstimate, IsNeverBelowWhatTheParserTakes) {
    for (const std::string& page :
         {Repeat("<p>x", 20000), Repeat("<br>", 40000), Repeat("<!--x-->", 20000), Repeat("<span class=a>x</span> ", 20000),
          Repeat("<a" + Repeat(" a=1 b c=\"d\"", 60) + ">x</a>", 300), Repeat(Repeat("<div>", 500) + Repeat("</div>", 500), 20),
          "<table>" + Repeat("<tr><td>x</td><td>y</td></tr>", 10000), std::string(400000, 'x'),
          // 200 bold elements closed with a div and built anew in each of 500 divs.
          "<div>" + [] {
              std::string bolds;
              for (int i = 0; i < 200; ++i) bolds += "<b id=" + std::to_string(i) + ">";
              return bolds;
          }() + "</div>" + Repeat("<div>x</div>", 500)}) {
        const GumboParse parse(page, ~std::uint64_t{0});
        ASSERT_NE(parse.Output(), nullptr);
        EXPECT_GE(ParserMemoryEstimate(page.size(), ScanPage(page)), parse.PeakBytes()) << page.substr(0, 60);
    }
}

TEST(GumboParse, AParseThatRunsOutOfItsBudgetIsAbandonedWhole) {
    const std::string page = Repeat("<p>x", 100000);
    const GumboParse whole(page, ~std::uint64_t{0});
    ASSERT_NE(whole.Output(), nullptr);
    ASSERT_GT(whole.PeakBytes(), 8 * kMegabyte);
    // Its memory is given back (the leak checker of the sanitizer build
    // watches this), and no more than the budget was taken.
    const GumboParse cut(page, 4 * kMegabyte);
    EXPECT_EQ(cut.Output(), nullptr);
    EXPECT_LE(cut.PeakBytes(), 4 * kMegabyte);
    // The program goes on parsing as before.
    const GumboParse again(page, whole.PeakBytes());
    EXPECT_NE(again.Output(), nullptr);
}

TEST(HtmlPage, APageOutOfMemoryHoldsNoMapsAndSaysWhy) {
    const std::string page = "<map name=m><area coords=\"1,2,3,4\" href=a></map>" + Repeat("<p>x", 100000);
    PageLimits limits;
    limits.memory = 4 * kMegabyte;
    const HtmlPage refused(page, limits);
    ASSERT_TRUE(refused.Refusal());
    EXPECT_TRUE(refused.Refusal()->starts_with("reading the page needs about ")) << *refused.Refusal();
    EXPECT_TRUE(refused.Maps().empty());
    EXPECT_FALSE(HtmlPage(page).Refusal());
}

// Pages far deeper and wider than real ones, still below the limits, read.
TEST(HtmlPage, DeepAndWidePagesBelowTheLimitsRead) {
    std::string wide = "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\"";
    for (std::size_t i = 3; i < kMaxTagAttributes; ++i) wide += " data-a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    const std::string page = "<!DOCTYPE html>\n<html><head><title>Deep</title></head><body>\n" +
                             Repeat("<div class=\"level\">", kMaxPageNesting - 1) + "<map name=\"m\">" + wide +
                             "></map>" + Repeat("</div>", kMaxPageNesting - 1) + Repeat("<p>Text <b>bold</b>.</p>\n", 20000) +
                             "</body></html>\n";
    const HtmlPage html(page);
    ASSERT_FALSE(html.Refusal()) << *html.Refusal();
    const PageMap* map = html.FindMap("m");
    ASSERT_NE(map, nullptr);
    const PageMapReading reading = ReadPageMap(html, *map);
    ASSERT_EQ(reading.hotSpots.size(), 1u);
    EXPECT_EQ(reading.hotSpots[0].URL, "a.htm");
    EXPECT_EQ(reading.hotSpots[0].Attributes.size(), kMaxTagAttributes - 3);
}

}  // namespace
}  // namespace quorvel
