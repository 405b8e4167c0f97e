/*
 * Searches the first bytes of a page for a meta tag that declares its encoding. Prescan moves one
 * position, p_, over comments, tags and other markup; at a meta tag, Meta gathers the attributes
 * that NextAttribute and Value read, and Take looks up the label found. The first declaration with
 * a known label ends the search; without one, the first unknown label is handed back. Running out
 * of bytes inside a tag sets ended_, which ends the walk.
 */
#include "mapfiles/encoding_prescan.h"

#include <optional>
#include <vector>

namespace quorvel {

namespace {

bool IsBlank(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The prefix must already be in lower case, as only the text is folded.
bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (Lower(text[i]) != lowerPrefix[i]) return false;
    }
    return true;
}

struct Attribute {
    std::string name;
    std::string value;
};

// The charset of a Content-Type value ("text/html; charset=koi8-r"), as the
// text between its quotes or up to a blank or ";".
std::optional<std::string> CharsetOfContent(std::string_view content) {
    std::size_t p = 0;
    for (;;) {
        std::size_t found = std::string_view::npos;
        // In "text/html; charset=koi8-r" the word is found at 11, the "=" stands at 18 and the
        // label runs from 19 to 25.
        for (std::size_t i = p; i + 7 <= content.size(); ++i) {
            if (StartsWithIgnoringCase(content.substr(i), "charset")) {
                found = i;
                break;
            }
        }
        if (found == std::string_view::npos) return std::nullopt;
        p = found + 7;
        while (p < content.size() && IsBlank(content[p])) ++p;
        if (p >= content.size()) return std::nullopt;
        // A "charset" without "=" is no declaration; the search goes on from here, so "charset
        // charset=utf-8" still gives utf-8.
        if (content[p] != '=') continue;
        ++p;
        while (p < content.size() && IsBlank(content[p])) ++p;
        if (p >= content.size()) return std::nullopt;
        if (content[p] == '"' || content[p] == '\'') {
            const std::size_t close = content.find(content[p], p + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return std::string(content.substr(p + 1, close - p - 1));
        }
        std::size_t end = p;
        while (end < content.size() && !IsBlank(content[end]) && content[end] != ';') ++end;
        return std::string(content.substr(p, end - p));
    }
}

// Walks the bytes as the prescan does; running past their end ends it.
class Prescan {
public:
    explicit Prescan(std::string_view bytes) : bytes_(bytes) {}

    // To be called once per object: it moves the result out and leaves p_ where the walk stopped.
    DeclaredEncoding Run() {
        while (p_ < bytes_.size()) {
            const std::string_view rest = bytes_.substr(p_);
            if (rest.starts_with("<!--")) {
                // Up to the ">" of a "-->", which may share dashes with "<!--".
                std::size_t end = std::string_view::npos;
                // Starting at p_ + 4 keeps both look-backs inside the bytes and lets "<!-->" count
                // as a whole comment.
                for (std::size_t i = p_ + 4; i < bytes_.size(); ++i) {
                    if (bytes_[i] == '>' && bytes_[i - 1] == '-' && bytes_[i - 2] == '-') {
                        end = i;
                        break;
                    }
                }
                if (end == std::string_view::npos) break;
                // Left on the ">", which the shared step at the end of the loop passes over.
                p_ = end;
            } else if (StartsWithIgnoringCase(rest, "<meta") && rest.size() > 5 &&
                       (IsBlank(rest[5]) || rest[5] == '/')) {
                p_ += 5;
                if (Meta()) return std::move(result_);
                if (ended_) break;
            } else if (rest.size() >= 2 && rest[0] == '<' &&
                       (IsLetter(rest[1]) || (rest[1] == '/' && rest.size() >= 3 && IsLetter(rest[2])))) {
                while (p_ < bytes_.size() && !IsBlank(bytes_[p_]) && bytes_[p_] != '>') ++p_;
                // Attributes are read only to be skipped, so that a ">" within a quoted value does
                // not end the tag and a meta tag quoted there is not taken for a real one.
                while (NextAttribute()) {
                }
                if (ended_) break;
            } else if (rest.starts_with("<!") || rest.starts_with("</") || rest.starts_with("<?")) {
                const std::size_t end = bytes_.find('>', p_ + 2);
                if (end == std::string_view::npos) break;
                p_ = end;
            }
            ++p_;
        }
        return UnknownOnly();
    }

private:
    DeclaredEncoding UnknownOnly() {
        DeclaredEncoding none;
        none.label = std::move(unknownLabel_);
        return none;
    }

    // More than a test: it also records the end in ended_, by which callers tell a cut-off tag
    // from one that closed.
    bool AtEnd() {
        if (p_ < bytes_.size()) return false;
        ended_ = true;
        return true;
    }

    // One <meta> tag's attributes; true when it declares the encoding.
    bool Meta() {
        // The first attribute of a name counts; repeats are ignored.
        std::vector<std::string> seen;
        bool gotPragma = false;
        // Empty while no encoding was named, true when it came from content, which counts only
        // along with http-equiv="content-type", and false when it came from charset, which needs
        // nothing more.
        std::optional<bool> needPragma;
        std::optional<std::string> charset;
        for (std::optional<Attribute> a; (a = NextAttribute());) {
            bool repeated = false;
            for (const std::string& name : seen) repeated = repeated || name == a->name;
            if (repeated) continue;
            seen.push_back(a->name);
            if (a->name == "http-equiv") {
                gotPragma = gotPragma || a->value == "content-type";
            } else if (a->name == "content" && !charset) {
                if (std::optional<std::string> found = CharsetOfContent(a->value)) {
                    charset = std::move(found);
                    needPragma = true;
                }
            } else if (a->name == "charset") {
                charset = a->value;
                needPragma = false;
            }
        }
        // A tag cut off by the end of the bytes declares nothing, even if its charset was already
        // read.
        if (ended_ || !needPragma || (*needPragma && !gotPragma) || !charset) return false;
        return Take(*charset);
    }

    bool Take(const std::string& label) {
        const PageEncodingKind* encoding = EncodingOfLabel(label);
        std::string_view trimmed = label;
        while (!trimmed.empty() && IsBlank(trimmed.front())) trimmed.remove_prefix(1);
        while (!trimmed.empty() && IsBlank(trimmed.back())) trimmed.remove_suffix(1);
        if (encoding == nullptr) {
            // Keeps the first unknown label only; returning false lets the walk go on to a later
            // meta tag.
            if (unknownLabel_.empty()) unknownLabel_ = std::string(trimmed);
            return false;
        }
        // A tag that could be read byte by byte as ASCII cannot be in UTF-16, so the page is taken
        // as UTF-8. The label still keeps what the page said, such as "utf-16".
        if (encoding->IsUtf16()) encoding = &Utf8Encoding();
        if (encoding->name == "x-user-defined") encoding = &Windows1252Encoding();
        result_.encoding = encoding;
        result_.label = std::string(trimmed);
        return true;
    }

    // The next attribute of a tag, names and values in lower case; nothing at
    // the tag's ">" or at the end of the bytes.
    std::optional<Attribute> NextAttribute() {
        while (!AtEnd() && (IsBlank(bytes_[p_]) || bytes_[p_] == '/')) ++p_;
        if (ended_ || bytes_[p_] == '>') return std::nullopt;
        Attribute a;
        for (;; ++p_) {
            if (AtEnd()) return std::nullopt;
            const char c = bytes_[p_];
            // An "=" at the very start belongs to the name, so each round takes at least one byte.
            if (c == '=' && !a.name.empty()) {
                ++p_;
                return Value(std::move(a));
            }
            if (IsBlank(c)) break;
            // Stays on the "/" or ">", which the next call skips or takes as the end of the tag.
            if (c == '/' || c == '>') return a;
            a.name += Lower(c);
        }
        while (!AtEnd() && IsBlank(bytes_[p_])) ++p_;
        if (ended_) return std::nullopt;
        if (bytes_[p_] != '=') return a;
        ++p_;
        return Value(std::move(a));
    }

    std::optional<Attribute> Value(Attribute a) {
        while (!AtEnd() && IsBlank(bytes_[p_])) ++p_;
        if (ended_) return std::nullopt;
        const char first = bytes_[p_];
        if (first == '"' || first == '\'') {
            for (++p_; !AtEnd(); ++p_) {
                if (bytes_[p_] == first) {
                    ++p_;
                    return a;
                }
                a.value += Lower(bytes_[p_]);
            }
            return std::nullopt;
        }
        if (first == '>') return a;
        // A "/" does not end an unquoted value: charset=utf-8/ before the ">" reads as "utf-8/",
        // an unknown label.
        for (; !AtEnd(); ++p_) {
            if (IsBlank(bytes_[p_]) || bytes_[p_] == '>') return a;
            a.value += Lower(bytes_[p_]);
        }
        return std::nullopt;
    }

    std::string_view bytes_;
    std::size_t p_ = 0;
    bool ended_ = false;
    DeclaredEncoding result_;
    std::string unknownLabel_;
};

}  // namespace

// Input shorter than the limit is taken whole, as substr cuts the count to what is there.
DeclaredEncoding PrescanDeclaredEncoding(std::string_view bytes) {
    return Prescan(bytes.substr(0, kPrescanBytes)).Run();
}

}  // namespace quorvel
