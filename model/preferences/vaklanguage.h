#pragma once
// The languages of the user interface. A language code read from "vak.cfg"
// names a message catalogue and a folder of the manual, so it is used only
// when it is one of the plain codes below; anything else means English.

#include <QString>
#include <QStringList>

class VakLanguage
{
public:
    // The codes the program knows: en de es fr it zh ru.
    static const QStringList Codes;

    // code when it is one of Codes, else "en".
    static QString plain(const QString &code);
    // The manual for a language: vakmar.htm in the language's folder under
    // the working directory, else in the working directory itself, else the
    // English one. Always an absolute path inside the working directory.
    static QString manualPath(const QString &code);
    // The file name (without suffix) of the toolkit's own catalogue for a
    // language, as the toolkit's translations folder names it.
    static QString qtCatalogueName(const QString &code);
};
