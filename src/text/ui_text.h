// The user's language for the texts that Qt-free units build. Such a unit
// marks each English text with QUORVEL_TR (lupdate reads it as
// QT_TRANSLATE_NOOP) and gets it back translated through the hook the shell
// sets at start; without a hook the English text comes back as it is.
// Sentences with numbers or names are one template each, "%1".."%9" marking
// where the values go, so that a language can order its words freely.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/text_marks.h"

namespace quorvel {

// Returns the text for the user's language (UTF-8), given the context and the
// English text as the code holds them.
using TextTranslator = std::function<std::string(const char* context, const char* english)>;

// Set once by the shell; an empty function brings the English texts back.
void SetTextTranslator(TextTranslator translator);

std::string TranslatedText(const char* context, const char* english);

// `pattern` with "%1" .. "%9" replaced by the values, in one pass, so that a
// value holding "%2" stays as it is.
std::string FilledText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace quorvel

// The English text of `context`, translated; the literals are what lupdate collects.
#define QUORVEL_TR(context, english) ::quorvel::TranslatedText(context, english)

