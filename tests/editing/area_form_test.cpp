// Area Properties and Map Properties without their windows: the form a
// HotSpot shows, the HotSpot a form makes, and the values refused.
#include <gtest/gtest.h>

#include "editing/area_form.h"
#include "editing/map_form.h"

namespace quorvel {
namespace {

// Checks the conversion between stored map data and the text fields of the property forms. Small
// builders make a HotSpot or a MapModel in a known state, FormOf or MapFormOf turns it into
// fields, a test edits them, and HotSpotFromForm or PropertiesFromForm reads them back. The
// original goes in beside the edited form because the form does not hold everything, such as which
// corner was stored first. What comes back is a result or a problem, and for a HotSpot the problem
// tells the field and its row.
HotSpot Rectangle(std::vector<std::int16_t> values) {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = std::move(values);
    h.URL = "#";
    return h;
}

// The first pair is the centre and the second a point on the rim, so the radius is the distance
// between them: from 50, 50 to 53, 54 it is 3 across and 4 down, hence 5.
HotSpot Circle(std::int16_t x, std::int16_t y, std::int16_t px, std::int16_t py) {
    HotSpot h;
    h.Kind = HotSpotKind::Circle;
    h.Coords = {x, y, px, py};
    return h;
}

HotSpot Triangle() {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    // Room for more values than are in use, as the tools leave it.
    h.Coords = {1, 1, 9, 1, 5, 8, 0, 0};
    // An index, not a count: 5 means six values in use, three vertices, and leaves the two zeros
    // outside the shape.
    h.LastCoord = 5;
    return h;
}

HotSpot WithAttributes() {
    HotSpot h = Rectangle({30, 40, 10, 20});  // the corners stored the other way round
    h.Alt = "";
    // The empty title and the target stand between other attributes, so a conversion that drops an
    // empty value or moves either one changes this list.
    h.Attributes = {{"id", "a1"}, {"target", "_top"}, {"class", "nav"}, {"title", ""}, {"data-x", "1"}};
    return h;
}

// A form left as it was shown gives back the HotSpot exactly: stored order of
// corners, the circle's own point, spare polygon values, title="" and the
// attributes' order.
TEST(AreaFormTest, AnUnchangedFormGivesTheHotSpotBack) {
    // The last rectangle has both corners in one point: equal edges are not a refusal.
    for (const HotSpot& h : {WithAttributes(), Circle(50, 50, 53, 54), Triangle(), Rectangle({0, 0, 0, 0})}) {
        const FormOutcome outcome = HotSpotFromForm(h, FormOf(h));
        // Stops here on a refusal, since the lines below read through hotSpot. The message is only
        // evaluated when the check fails, which is when there is a problem to read it from.
        ASSERT_FALSE(outcome.problem) << outcome.problem->message;
        EXPECT_EQ(*outcome.hotSpot, h);
        // Compares the whole vector, so the triangle's two spare zeros past LastCoord count as
        // well.
        EXPECT_EQ(outcome.hotSpot->Coords, h.Coords);
        EXPECT_EQ(outcome.hotSpot->Attributes, h.Attributes);
    }
}

TEST(AreaFormTest, TheFormShowsTheShapeAsThePageWritesIt) {
    // The smaller x and y come first whatever the stored order: 30, 40, 10, 20 is shown as 10, 20,
    // 30, 40.
    EXPECT_EQ(FormOf(WithAttributes()).coords, (std::vector<std::string>{"10", "20", "30", "40"}));
    EXPECT_EQ(FormOf(Circle(50, 50, 53, 54)).coords, (std::vector<std::string>{"50", "50", "5"}));
    EXPECT_EQ(FormOf(Triangle()).coords, (std::vector<std::string>{"1", "1", "9", "1", "5", "8"}));
    const AreaForm form = FormOf(WithAttributes());
    EXPECT_EQ(form.target, "_top");
    // An attribute title="" shows as the same empty text as no title at all. Only the original
    // HotSpot tells the two apart when the form is read back.
    EXPECT_EQ(form.title, "");
    EXPECT_EQ(form.alt, std::optional<std::string>(""));
    EXPECT_EQ(form.attributes, (std::vector<AreaAttribute>{{"id", "a1"}, {"class", "nav"}, {"data-x", "1"}}));
}

TEST(AreaFormTest, TitleAndTargetKeepTheirPlacesOrComeLast) {
    AreaForm form = FormOf(WithAttributes());
    form.title = "Home";
    form.target = "";  // takes target out
    form.attributes.push_back({"data-y", "2"});
    // Both list attributes the form holds apart are settled against the original: title takes its
    // old place between class and data-x, target is gone, and the new data-y follows the rest.
    const HotSpot h = *HotSpotFromForm(WithAttributes(), form).hotSpot;
    EXPECT_EQ(h.Attributes, (std::vector<AreaAttribute>{
                                {"id", "a1"}, {"class", "nav"}, {"title", "Home"}, {"data-x", "1"}, {"data-y", "2"}}));

    HotSpot bare = Rectangle({1, 2, 3, 4});
    AreaForm added = FormOf(bare);
    added.target = "_blank";
    added.title = "T";
    // With no earlier place to return to, title comes before target, although the form's target
    // was set first.
    EXPECT_EQ(HotSpotFromForm(bare, added).hotSpot->Attributes,
              (std::vector<AreaAttribute>{{"title", "T"}, {"target", "_blank"}}));
}

TEST(AreaFormTest, NoAltAndAnEmptyAltDiffer) {
    const HotSpot h = WithAttributes();
    AreaForm form = FormOf(h);
    // An unset alt means no attribute, an empty one means alt="". Folding both into an empty
    // string would lose this difference.
    form.alt.reset();
    EXPECT_FALSE(HotSpotFromForm(h, form).hotSpot->Alt.has_value());
    form.alt = "";
    EXPECT_EQ(HotSpotFromForm(h, form).hotSpot->Alt, std::optional<std::string>(""));
}

TEST(AreaFormTest, ChangedCoordinatesAreStored) {
    HotSpot rect = WithAttributes();
    AreaForm form = FormOf(rect);
    form.coords = {"1", " 2 ", "300", "-4"};
    ASSERT_TRUE(HotSpotFromForm(rect, form).problem);  // top below bottom
    form.coords = {"1", "-4", "300", "2"};
    // Changed corners are stored in the form's order of left, top, right, bottom. The reversed
    // order of the original lasts only while the coordinates are unchanged.
    EXPECT_EQ(HotSpotFromForm(rect, form).hotSpot->Coords, (std::vector<std::int16_t>{1, -4, 300, 2}));

    const HotSpot circle = Circle(50, 50, 53, 54);
    AreaForm c = FormOf(circle);
    c.coords = {"60", "70", "8"};
    // The form gives a radius, the model stores a point: a new one is put level with the centre on
    // its right, 60 + 8 = 68.
    EXPECT_EQ(HotSpotFromForm(circle, c).hotSpot->Coords, (std::vector<std::int16_t>{60, 70, 68, 70}));
    c.coords = {"32000", "70", "1000"};  // the right would not fit a value: the point goes left
    EXPECT_EQ(HotSpotFromForm(circle, c).hotSpot->Coords, (std::vector<std::int16_t>{32000, 70, 31000, 70}));

    const HotSpot polygon = Triangle();
    AreaForm p = FormOf(polygon);
    // Makes a fourth vertex. It must take the place of the two spare zeros, so eight values remain
    // and LastCoord goes from 5 to 7.
    p.coords.insert(p.coords.end(), {"0", "9"});
    const HotSpot square = *HotSpotFromForm(polygon, p).hotSpot;
    EXPECT_EQ(square.Coords, (std::vector<std::int16_t>{1, 1, 9, 1, 5, 8, 0, 9}));
    EXPECT_EQ(square.LastCoord, 7);
}

// A URL read from a page may be longer than a user may type: left as it was
// it stays whole, while a text given anew is kept to the model's length.
TEST(AreaFormTest, TextsLeftAsTheyWereKeepTheirWholeLength) {
    HotSpot h = Rectangle({0, 0, 5, 5});
    // The prefix comes on top of the filler, so this is well over kMaxTextBytes.
    h.URL = "data:text/plain," + std::string(kMaxTextBytes + 10, 'A');
    h.Attributes = {{"data-long", std::string(kMaxTextBytes + 3, 'B')}};
    AreaForm form = FormOf(h);
    // Changes another field only, to show that an edit elsewhere does not shorten the long texts.
    // The new title goes last, so data-long stays in front.
    form.title = "T";
    const HotSpot kept = *HotSpotFromForm(h, form).hotSpot;
    EXPECT_EQ(kept.URL, h.URL);
    EXPECT_EQ(kept.Attributes.front(), h.Attributes.front());

    // One more character makes the text differ from the stored one, and from then on the limit
    // applies.
    form.url += "x";
    EXPECT_EQ(HotSpotFromForm(h, form).hotSpot->URL.size(), kMaxTextBytes);
}

// The HotSpot gives the kind of shape and the starting form, coords replaces the form's fields,
// and problemAt is an index into those fields.
struct CoordinateCase {
    HotSpot hotSpot;
    std::vector<std::string> coords;
    int problemAt;  // -1: accepted
};

TEST(AreaFormTest, CoordinatesAreCheckedOneByOne) {
    // Both ends of the 16-bit range, -32768 and 32767, are accepted and one step beyond is not. A
    // rectangle short of a field is reported at 0, but a polygon of two vertices at 4, the first
    // field it lacks. A radius of 0 passes while -1 does not, and a leading plus, a fraction or an
    // exponent is no whole number here.
    const CoordinateCase cases[] = {
        {Rectangle({0, 0, 5, 5}), {"0", "0", "5", "5"}, -1},
        {Rectangle({0, 0, 5, 5}), {"0", "x", "5", "5"}, 1},
        {Rectangle({0, 0, 5, 5}), {"0", "0", "5.5", "5"}, 2},
        {Rectangle({0, 0, 5, 5}), {"0", "0", "5", ""}, 3},
        {Rectangle({0, 0, 5, 5}), {"-32768", "0", "32767", "5"}, -1},
        {Rectangle({0, 0, 5, 5}), {"-32769", "0", "5", "5"}, 0},
        {Rectangle({0, 0, 5, 5}), {"0", "0", "32768", "5"}, 2},
        {Rectangle({0, 0, 5, 5}), {"6", "0", "5", "5"}, 0},     // left right of right
        {Rectangle({0, 0, 5, 5}), {"0", "0", "5"}, 0},          // a field short
        {Circle(5, 5, 8, 5), {"5", "5", "-1"}, 2},
        {Circle(5, 5, 8, 5), {"5", "5", "0"}, -1},
        {Circle(5, 5, 8, 5), {"5", "5", "1e2"}, 2},
        {Triangle(), {"1", "1", "9", "1"}, 4},                  // two vertices left
        {Triangle(), {"1", "1", "9", "1", "5"}, 4},             // an x without its y
        {Triangle(), {"1", "1", "9", "1", "5", "+8"}, 5},
        {Triangle(), {"1", "1", "9", "1", "5", "8", "0", "0"}, -1},
    };
    for (const CoordinateCase& c : cases) {
        AreaForm form = FormOf(c.hotSpot);
        form.coords = c.coords;
        const FormOutcome outcome = HotSpotFromForm(c.hotSpot, form);
        const std::string label = ::testing::PrintToString(c.coords);
        if (c.problemAt < 0) {
            EXPECT_FALSE(outcome.problem) << label << ": " << outcome.problem->message;
            continue;
        }
        ASSERT_TRUE(outcome.problem) << label;
        // A refusal must not hand over a half-made HotSpot beside its problem.
        EXPECT_FALSE(outcome.hotSpot) << label;
        EXPECT_EQ(outcome.problem->field, FormField::Coordinate) << label;
        EXPECT_EQ(outcome.problem->index, c.problemAt) << label << ": " << outcome.problem->message;
        EXPECT_FALSE(outcome.problem->message.empty());
    }
}

// A polygon that came with fewer than three vertices may keep them: only a
// change of its vertices must leave a polygon.
TEST(AreaFormTest, AKeptPolygonOfTwoVerticesStands) {
    HotSpot line = Triangle();
    // Leaves 1, 1 and 9, 1 in use. The same four values typed into a triangle's form are refused,
    // so the outcome depends on whether the vertices changed, not on their number alone.
    line.LastCoord = 3;
    AreaForm form = FormOf(line);
    form.title = "Line";
    ASSERT_FALSE(HotSpotFromForm(line, form).problem);
}

struct NameCase {
    std::string name;
    bool accepted;
};

// The names the page writer and quorvel-map's write refuse, and those the
// fields of their own hold; each refusal points at its row.
TEST(AreaFormTest, AttributeNamesAreCheckedAsTheWriterChecksThem) {
    // Besides malformed names, the last seven are refused because the form or the shape already
    // accounts for them, and a second entry would give an attribute twice.
    const NameCase cases[] = {
        {"data-x", true},  {"onclick", true},  {"aria-label", true}, {"x:y", true},
        {"", false},       {"Data-X", false},  {"a b", false},       {"a=b", false},
        {"a\"b", false},   {"a'b", false},     {"a/b", false},       {"a<b", false},
        {"href", false},   {"coords", false},  {"shape", false},     {"nohref", false},
        {"alt", false},    {"title", false},   {"target", false},
    };
    const HotSpot h = Rectangle({0, 0, 5, 5});
    for (const NameCase& c : cases) {
        AreaForm form = FormOf(h);
        // The tested name comes second, after a good one, so the expected index 1 cannot be met by
        // a row number left at zero.
        form.attributes = {{"id", "one"}, {c.name, "v"}};
        const FormOutcome outcome = HotSpotFromForm(h, form);
        if (c.accepted) {
            EXPECT_FALSE(outcome.problem) << c.name;
            continue;
        }
        ASSERT_TRUE(outcome.problem) << c.name;
        EXPECT_EQ(outcome.problem->field, FormField::AttributeName) << c.name;
        EXPECT_EQ(outcome.problem->index, 1) << c.name;
    }
}

TEST(AreaFormTest, ANameTwiceAndAValueWithNulAreRefused) {
    const HotSpot h = Rectangle({0, 0, 5, 5});
    AreaForm form = FormOf(h);
    form.attributes = {{"class", "a"}, {"id", "b"}, {"class", "c"}};
    FormOutcome outcome = HotSpotFromForm(h, form);
    ASSERT_TRUE(outcome.problem);
    // The later of the two rows is the one reported, 2 rather than 0.
    EXPECT_EQ(outcome.problem->index, 2);

    // The length has to be given: without it the string would end at the NUL and hold just "a".
    form.attributes = {{"class", std::string("a\0b", 3)}};
    outcome = HotSpotFromForm(h, form);
    ASSERT_TRUE(outcome.problem);
    EXPECT_EQ(outcome.problem->field, FormField::AttributeValue);
}

MapModel MapOf(std::string fileName, std::string name, bool untitled, std::string defaultUrl = "") {
    MapModel doc;
    doc.MapFileName = std::move(fileName);
    doc.MapName = std::move(name);
    doc.MapUntitled = untitled;
    doc.DefaultURL = std::move(defaultUrl);
    return doc;
}

TEST(MapFormTest, TheNameShownIsNeverEmpty) {
    // The name comes from MapName if it has one, else from the file name without folder and
    // extension, and for an untitled map it is "map".
    EXPECT_EQ(MapFormOf(MapOf("Untitled", "", true)).name, "map");
    EXPECT_EQ(MapFormOf(MapOf("/maps/site.map", "", false)).name, "site");
    EXPECT_EQ(MapFormOf(MapOf("/pages/a.html", "nav", false)).name, "nav");
}

TEST(MapFormTest, AnUnchangedFormChangesNothing) {
    for (const MapModel& doc : {MapOf("Untitled", "", true, "x.htm"), MapOf("/m/site.map", "", false),
                                MapOf("/p/a.html", "nav", false, "d")}) {
        // The first two maps have no name of their own, yet their forms show "map" and "site".
        // Leaving such a name alone must give the same properties as the map already has.
        const MapFormOutcome outcome = PropertiesFromForm(doc, MapFormOf(doc));
        ASSERT_TRUE(outcome.properties);
        EXPECT_EQ(*outcome.properties, PropertiesOf(doc));
    }
}

TEST(MapFormTest, ANewNameAndDefaultUrlAreTakenAndBadNamesRefused) {
    const MapModel doc = MapOf("Untitled", "", true);
    MapFormOutcome outcome = PropertiesFromForm(doc, {"nav", "home.htm"});
    ASSERT_TRUE(outcome.properties);
    EXPECT_EQ(*outcome.properties, (MapProperties{"nav", "home.htm"}));
    // An empty name is refused although the map itself has none, because its form would have shown
    // "map". The last name is given with its length so that the NUL is part of it.
    for (const std::string& bad : {std::string(), std::string("a b"), std::string("a\tb"), std::string("a\0b", 3)}) {
        outcome = PropertiesFromForm(doc, {bad, ""});
        EXPECT_FALSE(outcome.properties) << ::testing::PrintToString(bad);
        EXPECT_TRUE(outcome.problem) << ::testing::PrintToString(bad);
    }
}

}  // namespace
}  // namespace quorvel
