/*
 * Runs the preference dialogs for a VakPreferences object. The settings, units and page dialogs
 * each re-read the file into prefs, put prefs' values into the form, and return at once on cancel,
 * so prefs then keeps the values just read. On OK the choices are passed through
 * VakPreferences::orderValue and unitsValue, which keep them in range, and are then written. write
 * reports a failed save to the user. The About box only shows prefs.aboutText and changes nothing.
 */
#include "preferencesdialogs.h"

#include "asker.h"
#include "pagesetup.h"
#include "sheetlayout.h"
#include "vakabout.h"
#include "vakpreferences.h"
#include "vaksettings.h"
#include "vakunitsettings.h"

#include <QCoreApplication>
#include <QTextBrowser>

void PreferencesDialogs::write(VakPreferences &prefs)
{
    // A successful write shows nothing.
    if (prefs.write())
        return;
    // The texts keep the preferences' context, where their translations are.
    Asker::user().tell(nullptr, QMessageBox::Warning, QCoreApplication::translate("VakPreferences", "Vakmar Warning"),
                       QCoreApplication::translate("VakPreferences", "The settings could not be saved in \"%1\".")
                           .arg(prefs.fileName));
}

void PreferencesDialogs::showProperties(VakPreferences &prefs)
{
    // A failed read changes nothing, so the form then shows the values already in memory.
    prefs.read();
    VakSettings dialog(nullptr, "VakSettings", true);
    dialog.setLanguage(prefs.language);
    dialog.setSelectedFont(prefs.font);
    dialog.setTimeOrder(prefs.timeOrder[0], prefs.timeOrder[1], prefs.timeOrder[2]);
    dialog.setDateOrder(prefs.dateOrder[0], prefs.dateOrder[1], prefs.dateOrder[2]);
    dialog.setPrecision(prefs.decimals);
    // Any stored units value other than 1 is shown as the metric choice.
    dialog.setUnits(prefs.imperial == 1 ? 1 : 0);
    if (Asker::user().run(&dialog) != QDialog::Accepted)
        return;

    dialog.getLanguage(prefs.language);
    const QFont chosen = dialog.getFont();
    // setFont rebuilds fontRecord, so an unchanged font keeps the record exactly as it was read
    // from the file.
    if (!(chosen == prefs.font))
        prefs.setFont(chosen);
    // The same three locals take the time order and then the date order. orderValue turns anything
    // outside 0 to 2, such as 5, into 0.
    int a = 0, b = 0, c = 0;
    dialog.getTimeOrder(a, b, c);
    prefs.timeOrder[0] = VakPreferences::orderValue(a);
    prefs.timeOrder[1] = VakPreferences::orderValue(b);
    prefs.timeOrder[2] = VakPreferences::orderValue(c);
    dialog.getDateOrder(a, b, c);
    prefs.dateOrder[0] = VakPreferences::orderValue(a);
    prefs.dateOrder[1] = VakPreferences::orderValue(b);
    prefs.dateOrder[2] = VakPreferences::orderValue(c);
    prefs.decimals = dialog.getPrecision();
    // Only 1 stays imperial; any other choice becomes 0.
    prefs.imperial = VakPreferences::unitsValue(dialog.getUnits());
    write(prefs);
}

void PreferencesDialogs::showUnits(VakPreferences &prefs)
{
    prefs.read();
    VakUnitSettings dialog(nullptr, "VakUnitSettings", true);
    dialog.setPrecision(prefs.decimals);
    dialog.setUnits(prefs.imperial == 1 ? 1 : 0);
    if (Asker::user().run(&dialog) != QDialog::Accepted)
        return;
    prefs.decimals = dialog.getPrecision();
    prefs.imperial = VakPreferences::unitsValue(dialog.getUnits());
    write(prefs);
}

void PreferencesDialogs::showPageSetup(VakPreferences &prefs)
{
    prefs.read();
    PageSetup dialog(nullptr, "PageSetup", true);
    // RadioButton1 stands for landscape, as read back below.
    if (prefs.landscape != 0)
        dialog.RadioButton1->setChecked(true);
    else
        dialog.RadioButton2->setChecked(true);
    for (const QString &text : SheetLayout::pageSizeTexts())
        dialog.ComboBox3->addItem(text);
    dialog.ComboBox3->setCurrentIndex(prefs.pageSize);
    if (Asker::user().run(&dialog) != QDialog::Accepted)
        return;
    // A stored size outside the list leaves the list without a choice (-1):
    // then the stored size stays as it was.
    if (dialog.ComboBox3->currentIndex() >= 0)
        prefs.pageSize = dialog.ComboBox3->currentIndex();
    prefs.landscape = dialog.RadioButton1->isChecked() ? 1 : 0;
    write(prefs);
}

void PreferencesDialogs::showAbout(const VakPreferences &prefs)
{
    VakAbout dialog(nullptr, "VakAbout", true);
    // The text goes in as HTML.
    dialog.aboutMsg->setHtml(prefs.aboutText());
    Asker::user().run(&dialog);
}
