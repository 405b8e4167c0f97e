#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "text/ui_text.h"

namespace quorvel {
namespace {

// Quorvel's own .qm files are compiled in, built from translations/*.ts.
constexpr auto kOwnTranslations = ":/i18n";

// Installs the first of the locale's languages that has a file; the
// translator stays with the application.
void InstallTranslator(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
    InstallTranslator(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallTranslator(locale, QStringLiteral("quorvel"), QString::fromLatin1(kOwnTranslations));
    SetTextTranslator([](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
}

}  // namespace quorvel
