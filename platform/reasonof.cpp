#include "reasonof.h"

#include <QCoreApplication>

QString reasonOf(const std::exception_ptr &e)
{
    if (!e)
        return QCoreApplication::translate("Vak", "An unknown error occurred.");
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
    return QCoreApplication::translate("Vak", "An unknown error occurred.");
}
