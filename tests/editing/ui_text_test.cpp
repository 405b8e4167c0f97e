// The texts of the Qt-free units: whole templates with numbered places, and
// the hook through which the shell hands them the user's language.
#include "text/ui_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editing/map_model.h"
#include "editing/tool_test_support.h"
#include "shell/document_state.h"
#include "shell/status_texts.h"
#include "shell/title_bar.h"

namespace quorvel {
namespace {

TEST(FilledText, PutsEachValueInItsPlace) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* expected;
    } cases[] = {
        {"Save changes to file %1?", {"a.map"}, "Save changes to file a.map?"},
        {"%2 before %1", {"one", "two"}, "two before one"},                 // a language may reorder them
        {"after the %1th of %1", {"100"}, "after the 100th of 100"},        // a place used twice
        {"%1 holds %2", {"100%2", "x"}, "100%2 holds x"},                   // a value is never read as a place
        {"%3 has no value", {"a"}, "%3 has no value"},                      // a place without value stays
        {"100% and %", {"a"}, "100% and %"},                                // a lone "%" stays
        {"%10", {"a"}, "a0"},                                               // places are one digit
    };
    for (const auto& c : cases) EXPECT_EQ(FilledText(c.pattern, c.values), c.expected) << c.pattern;
}

// The translator the shell sets is used for the texts the units build, the
// values put in after translation; without one the English comes back.
TEST(TextTranslator, TranslatesTheWholeTemplatesOfTheUnits) {
    std::vector<std::string> asked;
    SetTextTranslator([&asked](const char* context, const char* english) {
        asked.push_back(std::string(context) + "|" + english);
        const std::string text(english);
        if (text == "Save changes to file %1?") return std::string("Änderungen an der Datei %1 speichern?");
        if (text == "Untitled") return std::string("Unbenannt");
        if (text == "%1 - Untitled") return std::string("%1 - Unbenannt");
        if (text == "Rectangle %1 - %2") return std::string("Rechteck %1 bis %2");
        return text;
    });
    MapModel doc;
    StartNewMap(doc);
    EXPECT_EQ(SaveChangesQuestion(doc), "Änderungen an der Datei Unbenannt speichern?");
    EXPECT_EQ(TitleBarText(doc), "Quorvel - Unbenannt");
    doc.MapUntitled = false;
    doc.MapFileName = "Untitled";  // a file of that name is named as it is
    EXPECT_EQ(SaveChangesQuestion(doc), "Änderungen an der Datei Untitled speichern?");
    doc.AppendHotSpot(testing::MakeRect(10, 20, 50, 40));
    doc.SelectedHotSpot = 0;
    EXPECT_EQ(SelectionText(doc), "Rechteck 10,20 bis 50,40");
    EXPECT_NE(std::find(asked.begin(), asked.end(), "DocumentState|Save changes to file %1?"), asked.end());

    SetTextTranslator({});
    EXPECT_EQ(SaveChangesQuestion(doc), "Save changes to file Untitled?");
    EXPECT_EQ(SelectionText(doc), "Rectangle 10,20 - 50,40");
}

}  // namespace
}  // namespace quorvel
