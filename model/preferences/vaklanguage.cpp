/*
 * Turns a stored language code into safe names: plain keeps only the listed codes. manualPath and
 * qtCatalogueName build on plain, so an unknown code always leads to English files.
 */
#include "vaklanguage.h"

#include <QDir>
#include <QFileInfo>

const QStringList VakLanguage::Codes = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                        QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("zh"),
                                        QStringLiteral("ru")};

QString VakLanguage::plain(const QString &code)
{
    // The match is exact and case-sensitive: "de" stays, while "DE" or "pt" become "en".
    return Codes.contains(code) ? code : QStringLiteral("en");
}

QString VakLanguage::manualPath(const QString &code)
{
    const QString file = QStringLiteral("vakmar.htm");
    const QDir dir = QDir::current();
    // For example, "fr" looks for fr/vakmar.htm under the working directory.
    const QString inFolder = plain(code) + u'/' + file;
    if (QFileInfo(dir.filePath(inFolder)).isFile())
        return dir.absoluteFilePath(inFolder);
    if (QFileInfo(dir.filePath(file)).isFile())
        return dir.absoluteFilePath(file);
    // The English path is returned without checking that the file exists.
    return dir.absoluteFilePath(QStringLiteral("en/") + file);
}

QString VakLanguage::qtCatalogueName(const QString &code)
{
    // The toolkit's Chinese catalogue is the simplified one of the mainland.
    const QString lang = plain(code);
    // For example, "fr" gives "qtbase_fr" and an unknown "pt" gives "qtbase_en".
    return QStringLiteral("qtbase_") + (lang == QLatin1String("zh") ? QStringLiteral("zh_CN") : lang);
}
