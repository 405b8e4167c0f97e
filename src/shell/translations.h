// The user's language: Quorvel's own texts and Qt's (the buttons of message
// boxes, the file dialogs) translated for the locale, and the same
// translations handed to the Qt-free units that build texts.
#pragma once

#include <QLocale>

namespace quorvel {

// Loads and installs the translations for `locale` where they exist (an
// English locale, or one with no translation, keeps the English texts) and
// sets the hook of the Qt-free units. Needs the application object.
void InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace quorvel
