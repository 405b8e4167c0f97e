/*
 * Keeps one translator for the whole process, which every text lookup consults, and fills numbered
 * placeholders in patterns, translated or not.
 */
#include "text/ui_text.h"

#include <utility>

namespace quorvel {
namespace {

TextTranslator& Translator() {
    static TextTranslator translator;
    return translator;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) { Translator() = std::move(translator); }

std::string TranslatedText(const char* context, const char* english) {
    const TextTranslator& translator = Translator();
    return translator ? translator(context, english) : std::string(english);
}

std::string FilledText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two values, "%3" gives 2, which is not below 2, so it stays as written. Only one
        // digit is read: "%12" is the first value followed by "2".
        const auto number = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number < values.size()) {
            text += values.begin()[number];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace quorvel
