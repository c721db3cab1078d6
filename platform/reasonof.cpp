/*
 * Rethrows the stored exception and matches the thrown type to pick the text; a null pointer or an
 * unmatched type gives the caller's unknown text, or a translated general sentence when that is
 * null rather than merely empty.
 */
#include "reasonof.h"

#include <QCoreApplication>

QString reasonOf(const std::exception_ptr &e, const QString &unknown)
{
    const auto general = [&unknown] {
        return unknown.isNull() ? QCoreApplication::translate("Vak", "An unknown error occurred.") : unknown;
    };
    if (!e)
        return general();
    try {
        std::rethrow_exception(e);
    } catch (const char *text) {
        return QCoreApplication::translate("MainWidget", text);
    } catch (const QString &text) {
        return text;
    } catch (const std::exception &x) {
        return QString::fromLocal8Bit(x.what());
    } catch (...) {
    }
    return general();
}
