/*
 * Estimates, in one pass and without building a tree, how many nodes, elements and attributes an
 * HTML parser would make of a page and how deep it would nest them, and refuses the page once a
 * limit is passed. Step cuts the page into text, comments and tags; Tag reads a tag and hands its
 * id to StartTag or EndTag, which imitate the parser's implied closings and openings on a stack of
 * open elements. Formatting elements closed by another's end wait in a list until Reopen puts them
 * back. A refusal ends the scan, so the counts then cover only the part read so far.
 */
#include "mapfiles/page_prescan.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "text/ui_text.h"

namespace quorvel {

namespace {

// The elements whose handling differs, by their ids; every other name gets an
// id of its own after these.
enum Known : int {
    // The order carries meaning: kKnownNames follows it entry by entry, and CloseBeforeStart tests
    // kH1 to kH6 and kRb to kRtc as ranges, so those runs must stay unbroken.
    kHtml, kHead, kBody, kP, kLi, kDd, kDt, kDl, kUl, kOl, kOption, kOptgroup, kSelect, kTr, kTd, kTh, kTbody,
    kThead, kTfoot, kTable, kCaption, kTemplate, kApplet, kMarquee, kObject, kA, kNobr, kButton, kSvg, kMath,
    kForeignObject, kH1, kH2, kH3, kH4, kH5, kH6, kRb, kRt, kRp, kRtc, kPlaintext, kKnownCount
};

// The name at each index belongs to the Known value of the same number. A name missing here would
// still compile and leave the ids after it shifted.
constexpr std::array<std::string_view, kKnownCount> kKnownNames{
    "html", "head", "body", "p", "li", "dd", "dt", "dl", "ul", "ol", "option", "optgroup", "select", "tr", "td", "th",
    "tbody", "thead", "tfoot", "table", "caption", "template", "applet", "marquee", "object", "a", "nobr", "button",
    "svg", "math", "foreignobject", "h1", "h2", "h3", "h4", "h5", "h6", "rb", "rt", "rp", "rtc", "plaintext"};

constexpr std::array<std::string_view, 19> kVoid{"area", "base", "basefont", "bgsound", "br", "col", "embed",
                                                 "frame", "hr", "img", "image", "input", "keygen", "link", "meta",
                                                 "param", "source", "track", "wbr"};
constexpr std::array<std::string_view, 14> kFormatting{"a", "b", "big", "code", "em", "font", "i", "nobr",
                                                       "s", "small", "strike", "strong", "tt", "u"};
// Start tags that close an open <p> (in button scope).
constexpr std::array<std::string_view, 42> kClosesP{
    "address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div", "dl", "fieldset",
    "figcaption", "figure", "footer", "header", "hgroup", "main", "menu", "nav", "ol", "p", "search", "section",
    "summary", "ul", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "listing", "form", "table", "xmp", "li", "dd",
    "dt", "plaintext", "hr", "menuitem"};
// Elements whose content is text up to their end tag.
constexpr std::array<std::string_view, 8> kRawText{"script", "style", "xmp", "iframe", "noembed",
                                                   "noframes", "textarea", "title"};

// Bits, since one name can have several: "hr" is void and closes a <p>, "xmp" closes a <p> and
// holds raw text.
constexpr unsigned kIsVoid = 1, kIsFormatting = 2, kIsClosingP = 4, kIsRawText = 8;

// Names told apart. A page of more distinct names is no real page; the names
// past these share one id, whose end tags close nothing (so the elements they
// open count as open: the depth is never taken too low).
constexpr std::size_t kMaxNames = 65536;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Scans one page once: Run moves the result out, which is why it can be called only on an rvalue.
// The page and the limits are held by reference and must outlive the scanner.
class Scanner {
public:
    Scanner(std::string_view page, const PageLimits& limits) : page_(page), limits_(limits) {
        // The known names must be registered first, because Id numbers names in order of arrival
        // and their ids have to equal the enum values.
        for (int id = 0; id < kKnownCount; ++id) Id(kKnownNames[static_cast<std::size_t>(id)]);
        // The shared id is registered under the empty name, which no tag can have: Tag is entered
        // only when a letter follows the "<" or "</".
        other_ = Id(std::string());
        xmp_ = Id(std::string("xmp"));
        for (const auto name : kVoid) Mark(name, kIsVoid);
        for (const auto name : kFormatting) Mark(name, kIsFormatting);
        for (const auto name : kClosesP) Mark(name, kIsClosingP);
        for (const auto name : kRawText) Mark(name, kIsRawText);
    }

    PageScan Run() && {
        while (pos_ < page_.size() && !scan_.refusal) Step();
        return std::move(scan_);
    }

private:
    std::string_view page_;
    const PageLimits& limits_;
    std::size_t pos_ = 0;
    PageScan scan_;
    std::unordered_map<std::string, int> ids_;
    int other_ = 0;
    int xmp_ = 0;
    // Indexed by id like last_; Id grows both together, and the next free id is their size.
    std::vector<unsigned> flags_;
    // Per id: where its element last opened stands in the stack, +1; 0 when none is open.
    std::vector<std::size_t> last_;
    // One open element. The `earlier` fields chain elements of one id: after <b><i><b> the last_
    // of b is 3 and the top entry's `earlier` is 1, so popping it restores 1 without a search of
    // the stack.
    struct Open {
        int id;
        std::size_t earlier;     // the last_ of its id before it opened
        std::size_t attributes;  // its tag's (a rebuilt element has them all again)
        std::size_t kind;        // its name and attributes' text, hashed: what makes two alike
    };
    std::vector<Open> stack_;
    struct Closed {
        int id;
        std::size_t attributes;
        std::size_t kind;
    };
    // Innermost first, as PopUntil meets them; Reopen therefore reads it from the back.
    std::vector<Closed> reopen_;  // formatting elements closed by another's end tag, to open again

    // Gives a name its id, registering it on first sight. Names are matched as they are, so
    // callers pass them in lower case.
    int Id(const std::string& name) {
        if (const auto at = ids_.find(name); at != ids_.end()) return at->second;
        if (ids_.size() >= kMaxNames) return other_;
        const int id = static_cast<int>(flags_.size());
        ids_.emplace(name, id);
        flags_.push_back(0);
        last_.push_back(0);
        return id;
    }
    int Id(std::string_view name) { return Id(std::string(name)); }
    void Mark(std::string_view name, unsigned flag) { flags_[static_cast<std::size_t>(Id(name))] |= flag; }
    bool Has(int id, unsigned flag) const { return (flags_[static_cast<std::size_t>(id)] & flag) != 0; }

    std::size_t Last(int id) const { return last_[static_cast<std::size_t>(id)]; }
    std::size_t LastOf(std::initializer_list<int> ids) const {
        std::size_t last = 0;
        for (const int id : ids) last = std::max(last, Last(id));
        return last;
    }
    int Top() const { return stack_.empty() ? -1 : stack_.back().id; }

    // Open, and inside the scope that `boundaries` end.
    bool InScope(int id, std::initializer_list<int> boundaries) const {
        // Positions in the stack stand in for a walk through it: a boundary opened later than the
        // element hides it. In <p><table> the p is at 1 and the table at 2, so the p is out of
        // scope, and a <p> inside the table does not close it.
        const std::size_t last = Last(id);
        if (last == 0) return false;
        for (const int b : boundaries) {
            if (b != id && Last(b) > last) return false;
        }
        return true;
    }
    bool InDefaultScope(int id) const {
        return InScope(id, {kHtml, kTable, kTd, kTh, kCaption, kTemplate, kApplet, kMarquee, kObject, kForeignObject});
    }
    bool InTableScope(int id) const { return InScope(id, {kHtml, kTable, kTemplate}); }
    bool InButtonScope(int id) const {
        return InScope(id, {kHtml, kTable, kTd, kTh, kCaption, kTemplate, kApplet, kMarquee, kObject, kForeignObject,
                            kButton});
    }
    bool InListItemScope(int id) const {
        return InScope(id, {kHtml, kTable, kTd, kTh, kCaption, kTemplate, kApplet, kMarquee, kObject, kForeignObject,
                            kUl, kOl});
    }
    // True while an svg or math was opened after the latest foreignobject; with none of them open
    // it compares 0 with 0 and is false.
    bool InForeignContent() const { return LastOf({kSvg, kMath}) > Last(kForeignObject); }

    void Refuse(std::string why) {
        // Lines count from 1 up to pos_, so the caller must have pos_ at the place to report
        // before it refuses.
        const auto line = 1 + std::count(page_.begin(), page_.begin() + static_cast<std::ptrdiff_t>(std::min(pos_, page_.size())), '\n');
        scan_.refusal = FilledText(QUORVEL_TR("PagePrescan", "%1 (line %2)"), {why, std::to_string(line)});
    }

    // A tag, comment or doctype; all but end tags make a node.
    bool CountToken(bool makesNode = true) {
        // The limit itself is still allowed; the token after it is refused. Callers must stop on
        // false.
        if (makesNode) ++scan_.nodes;
        if (++scan_.tokens <= limits_.tokens) return true;
        Refuse(FilledText(QUORVEL_TR("PagePrescan", "the page has more than %1 tags, comments and doctypes"),
                          {std::to_string(limits_.tokens)}));
        return false;
    }

    void Push(int id, std::size_t attributes = 0, std::size_t kind = 0) {
        // Elements have a count of their own because they can outnumber the tags: formatting
        // elements opened again and implied table parts come through here too.
        if (++scan_.elements > limits_.tokens) {
            Refuse(FilledText(QUORVEL_TR("PagePrescan", "the parser would build more than %1 elements from the page"),
                              {std::to_string(limits_.tokens)}));
            return;
        }
        stack_.push_back({id, Last(id), attributes, kind});
        // The position is taken after the push, so it counts from 1 and 0 stays free to mean "not
        // open".
        last_[static_cast<std::size_t>(id)] = stack_.size();
        scan_.deepest = std::max(scan_.deepest, stack_.size());
        // The element that goes too deep is already on the stack and in `deepest` when the page is
        // refused.
        if (stack_.size() > limits_.nesting) {
            Refuse(FilledText(QUORVEL_TR("PagePrescan", "the page nests elements more than %1 deep"),
                              {std::to_string(limits_.nesting)}));
        }
    }

    // The stack must not be empty. A formatting element popped here directly is not remembered;
    // only PopUntil records those it passes.
    void Pop() {
        const int id = stack_.back().id;
        last_[static_cast<std::size_t>(id)] = stack_.back().earlier;
        stack_.pop_back();
        // What a table cell, caption or object held is not opened again after it.
        if (id == kTd || id == kTh || id == kCaption || id == kTemplate || id == kApplet || id == kMarquee ||
            id == kObject) {
            reopen_.clear();
        }
    }

    // Closes the elements up to the open `id`; formatting elements closed on
    // the way open again later.
    void PopUntil(int id) {
        // The caller must have made sure that `id` is open, otherwise this empties the whole
        // stack. The element `id` itself is not recorded for reopening, since it is the one really
        // being closed.
        while (!stack_.empty()) {
            const int top = Top();
            if (top == id) {
                Pop();
                return;
            }
            // Recorded before the Pop, which removes the entry. When a table cell is the target,
            // its own Pop then clears what was recorded on the way.
            if (Has(top, kIsFormatting)) reopen_.push_back({top, stack_.back().attributes, stack_.back().kind});
            Pop();
        }
    }

    void Reopen() {
        if (reopen_.empty()) return;
        std::vector<Closed> again;
        // Takes the whole list, so the entries not kept below are dropped for good.
        again.swap(reopen_);
        // The parser keeps no more than three alike (the same name and
        // attributes) to build anew: the latest three.
        std::unordered_map<std::size_t, int> alike;
        std::vector<bool> kept(again.size());
        for (std::size_t i = 0; i < again.size(); ++i) kept[i] = ++alike[again[i].kind] <= 3;
        // From the back, to restore the old nesting: <p><b><i></p> records i, then b, and the next
        // text opens b with i inside it. Each one counts again as a node, with its attributes, as
        // the parser builds a new element.
        for (std::size_t i = again.size(); i-- > 0 && !scan_.refusal;) {
            if (!kept[i]) continue;
            ++scan_.nodes;
            scan_.attributes += again[i].attributes;
            Push(again[i].id, again[i].attributes, again[i].kind);
        }
    }

    void ForgetReopened(int id) {
        // Searches from the back for the entry recorded last; base() of the next reverse iterator
        // is the forward iterator to that same entry.
        const auto it = std::find_if(reopen_.rbegin(), reopen_.rend(), [id](const Closed& c) { return c.id == id; });
        if (it != reopen_.rend()) reopen_.erase(std::next(it).base());
    }

    // Closes what the start tag `id` ends by implication, before the new element is pushed.
    // Without it, pages that leave out end tags would look far too deep: in <p>one<p>two the
    // second p replaces the first, and the depth stays 1.
    void CloseBeforeStart(int id) {
        if (Has(id, kIsClosingP) && InButtonScope(kP)) PopUntil(kP);
        switch (id) {
            case kLi:
                // The list is a boundary of this scope: in <ul><li><ul><li> the inner ul hides the
                // outer li, which stays open.
                if (InListItemScope(kLi)) PopUntil(kLi);
                break;
            case kDd:
            case kDt: {
                // The one opened later is the inner one. It is closed only if it is newer than the
                // latest dl, so a nested dl leaves the outer dd or dt open.
                const int open = Last(kDd) > Last(kDt) ? kDd : kDt;
                if (Last(open) > Last(kDl) && InDefaultScope(open)) PopUntil(open);
                break;
            }
            case kH1: case kH2: case kH3: case kH4: case kH5: case kH6:
                if (Top() >= kH1 && Top() <= kH6) Pop();
                break;
            case kOption:
                if (Top() == kOption) Pop();
                break;
            case kOptgroup:
                if (Top() == kOption) Pop();
                if (Top() == kOptgroup) Pop();
                break;
            case kTr:
                if (InTableScope(kTr)) PopUntil(kTr);
                break;
            case kTd:
            case kTh: {
                // With neither open this picks kTh, and InTableScope then says no.
                const int open = Last(kTd) > Last(kTh) ? kTd : kTh;
                if (InTableScope(open)) PopUntil(open);
                break;
            }
            case kTbody: case kThead: case kTfoot: {
                // The innermost of the three; closing it takes its open row and cell along.
                const int open = Last(kTbody) > Last(kThead) ? (Last(kTbody) > Last(kTfoot) ? kTbody : kTfoot)
                                                             : (Last(kThead) > Last(kTfoot) ? kThead : kTfoot);
                if (InTableScope(open)) PopUntil(open);
                break;
            }
            case kTable:
                // A table straight inside another closes it, whereas one in a cell or caption is
                // nested and leaves the outer table open.
                if (Last(kTable) > LastOf({kTd, kTh, kCaption})) PopUntil(kTable);
                break;
            case kSelect:
                if (Last(kSelect) > 0) PopUntil(kSelect);
                break;
            case kA:
                if (Last(kA) > 0) PopUntil(kA);
                ForgetReopened(kA);
                break;
            case kNobr:
            case kButton:
                if (InDefaultScope(id)) PopUntil(id);
                break;
            case kRb: case kRt: case kRp: case kRtc:
                if (Top() >= kRb && Top() <= kRtc) Pop();
                break;
            default:
                break;
        }
    }

    void StartTag(int id, bool selfClosing, std::size_t attributes, std::size_t kind) {
        if (!CountToken()) return;
        // These tags count as tokens and nodes but never enter the stack, so the depth does not
        // include them.
        if (id == kHtml || id == kHead || id == kBody) return;
        if (InForeignContent()) {
            // Inside svg or math "/>" really closes an element, and none of the implied closings
            // of HTML are applied.
            if (!selfClosing) Push(id, attributes, kind);
            return;
        }
        // The formatting elements closed earlier open again before most
        // tags, but after the block elements that close a <p> (a <div>
        // opens first; its text then opens them inside it).
        if (!Has(id, kIsClosingP) || id == xmp_) Reopen();
        CloseBeforeStart(id);
        // Only now, since a void element can still close a <p>, as <hr> does; it holds nothing and
        // so is never pushed.
        if (Has(id, kIsVoid) || scan_.refusal) return;
        OpenImpliedTableParts(id);
        Push(id, attributes, kind);
    }

    // A row straight in a table gets a body around it, a cell straight in a
    // table or its body a row, as the parser builds them.
    void OpenImpliedTableParts(int id) {
        // The body must be pushed before the row so that it lies beneath it. For <table><td> the
        // stack becomes table 1, tbody 2, tr 3, td 4: a depth of four from two tags. Parts at
        // positions below the table belong to an outer table and do not count.
        const bool cell = id == kTd || id == kTh;
        if (id != kTr && !cell) return;
        const std::size_t table = Last(kTable);
        if (table == 0) return;
        if (LastOf({kTbody, kThead, kTfoot}) < table) Push(kTbody);
        if (cell && Last(kTr) < table) Push(kTr);
    }

    void EndTag(int id) {
        // An end tag counts as a token but makes no node.
        if (!CountToken(false)) return;
        if (id == kHtml || id == kHead || id == kBody) return;
        if (id == kP) {
            if (InButtonScope(kP)) PopUntil(kP);
            return;
        }
        if (id == other_) return;
        // In <p><b></p></b> the b was closed with the p and only waits in reopen_; its own end tag
        // takes it off that list, so the text after it does not open it again.
        if (Has(id, kIsFormatting) && Last(id) == 0) {
            ForgetReopened(id);
            return;
        }
        const bool tablePart = id == kTd || id == kTh || id == kTr || id == kTbody || id == kThead || id == kTfoot ||
                               id == kTable || id == kCaption;
        // An end tag whose element is out of scope is ignored: a </div> in a table cell does not
        // close a div around the table. In svg or math being open is enough.
        if (tablePart ? InTableScope(id) : (InDefaultScope(id) || (InForeignContent() && Last(id) > 0))) PopUntil(id);
    }

    // --- the tokenizer ------------------------------------------------------

    std::size_t Find(std::string_view what, std::size_t from) const {
        // No match gives the page's size instead of npos, so callers can compare and add to the
        // result.
        const std::size_t at = page_.find(what, from);
        return at == std::string_view::npos ? page_.size() : at;
    }

    // Handles one run of text and the markup after it, if there is any. Each call moves pos_
    // forward, which is what lets Run end. "<!--" has to be tested before "<!", which would match
    // it as well.
    void Step() {
        const std::size_t lt = Find("<", pos_);
        if (lt > pos_) {  // text
            ++scan_.nodes;
            Reopen();
        }
        pos_ = lt;
        if (pos_ >= page_.size()) return;
        const std::string_view rest = page_.substr(pos_);
        if (rest.starts_with("<!--")) return Comment();
        if (rest.starts_with("<!") || rest.starts_with("<?")) return Bogus();
        if (rest.size() >= 3 && rest[1] == '/' && IsAsciiLetter(rest[2])) return Tag(true);
        if (rest.starts_with("</")) return Bogus();
        if (rest.size() >= 2 && IsAsciiLetter(rest[1])) return Tag(false);
        ++pos_;  // a "<" of text
        Reopen();
    }

    void Comment() {
        if (!CountToken()) return;
        std::size_t p = pos_ + 4;
        // "<!-->" and "<!--->" are complete, empty comments; the search below would miss their end
        // and swallow what follows.
        if (p < page_.size() && page_[p] == '>') {
            pos_ = p + 1;
            return;
        }
        if (page_.substr(p).starts_with("->")) {
            pos_ = p + 2;
            return;
        }
        // Moves on by a single character, so that in "--->" the second dash can begin the closing
        // "-->".
        for (;; ++p) {
            p = Find("--", p);
            if (p >= page_.size()) break;
            const std::string_view after = page_.substr(p + 2);
            if (after.starts_with(">")) {
                pos_ = p + 3;
                return;
            }
            if (after.starts_with("!>")) {
                pos_ = p + 4;
                return;
            }
        }
        // A comment that is never closed takes the rest of the page.
        pos_ = page_.size();
    }

    void Bogus() {
        if (!CountToken()) return;
        // Ends at the first ">", quoted or not. Without one, Find gives the page's size, and min
        // takes back the + 1.
        pos_ = std::min(page_.size(), Find(">", pos_ + 2) + 1);
    }

    // Reads the tag at pos_ and skips quoted values whole, so <area alt = "a > b"> is one tag with
    // one attribute. pos_ moves only when the end is known or the page is refused.
    void Tag(bool end) {
        const std::size_t begin = pos_;
        std::size_t p = pos_ + (end ? 2 : 1);
        std::string name;
        for (; p < page_.size() && !IsSpace(page_[p]) && page_[p] != '/' && page_[p] != '>'; ++p) name += Lower(page_[p]);
        bool selfClosing = false;
        std::size_t attributes = 0;
        while (p < page_.size()) {
            const char c = page_[p];
            if (c == '>') break;
            if (IsSpace(c)) {
                ++p;
                continue;
            }
            if (c == '/') {
                // Holds only for a "/" directly before the ">"; in an unquoted value, as in
                // href=a/, the slash belongs to the value.
                selfClosing = p + 1 < page_.size() && page_[p + 1] == '>';
                ++p;
                continue;
            }
            // An attribute: its name (a first "=" belongs to it), then a value.
            ++p;
            while (p < page_.size() && !IsSpace(page_[p]) && page_[p] != '/' && page_[p] != '>' && page_[p] != '=') ++p;
            ++scan_.attributes;
            if (++attributes > limits_.attributes) {
                pos_ = p;
                Refuse(FilledText(QUORVEL_TR("PagePrescan", "a tag has more than %1 attributes"),
                                  {std::to_string(limits_.attributes)}));
                return;
            }
            while (p < page_.size() && IsSpace(page_[p])) ++p;
            // No "=" after the spaces means an attribute without a value; p is then already at the
            // next one or at the tag's end.
            if (p >= page_.size() || page_[p] != '=') continue;
            ++p;
            while (p < page_.size() && IsSpace(page_[p])) ++p;
            if (p < page_.size() && (page_[p] == '"' || page_[p] == '\'')) {
                p = std::min(page_.size(), Find(std::string_view(&page_[p], 1), p + 1) + 1);
            } else {
                while (p < page_.size() && !IsSpace(page_[p]) && page_[p] != '>') ++p;
            }
        }
        // A tag cut off by the end of the page is no tag.
        if (p >= page_.size()) {
            pos_ = page_.size();
            return;
        }
        pos_ = p + 1;
        const int id = Id(name);
        if (end) return EndTag(id);
        // Two tags of one text make elements alike (the same text written
        // otherwise counts as another: never too few elements).
        StartTag(id, selfClosing, attributes, std::hash<std::string_view>{}(page_.substr(begin, p - begin)));
        // Tested after StartTag, when the element is on the stack: a <title> inside svg is
        // ordinary markup there, and its content must be scanned for tags.
        if (scan_.refusal || InForeignContent()) return;
        if (id == kPlaintext) {
            // Nothing ends plaintext, so the rest of the page is its text.
            pos_ = page_.size();
        } else if (Has(id, kIsRawText)) {
            SkipRawText(name);
        }
    }

    // To the end tag of a raw text element: "</name" followed by a space, "/" or ">".
    void SkipRawText(const std::string& name) {
        // `name` is already in lower case. pos_ is left on the end tag, not after it, so that the
        // next Step reads it and closes the element. "</scripts>" does not end a script, as no
        // space, "/" or ">" follows the name.
        for (std::size_t p = Find("</", pos_); p < page_.size(); p = Find("</", p + 2)) {
            const std::size_t after = p + 2 + name.size();
            if (after > page_.size()) break;
            bool same = true;
            for (std::size_t i = 0; i < name.size() && same; ++i) same = Lower(page_[p + 2 + i]) == name[i];
            if (same && (after == page_.size() || IsSpace(page_[after]) || page_[after] == '/' || page_[after] == '>')) {
                pos_ = p;
                return;
            }
        }
        // Without an end tag the rest of the page is the element's text.
        pos_ = page_.size();
    }
};

}  // namespace

PageScan ScanPage(std::string_view page, const PageLimits& limits) { return Scanner(page, limits).Run(); }

}  // namespace quorvel
