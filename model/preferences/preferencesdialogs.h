#pragma once
// The dialogs of the preferences: the settings (language, font, the orders of
// time and date, decimals, units), the units alone, the page setup and the
// About box. The first three read the file first, show its values, and on OK
// take the choices and write the file; a file that cannot be written is
// reported. Every dialog runs through the asker.

class VakPreferences;

class PreferencesDialogs {
public:
    static void showProperties(VakPreferences &prefs);
    static void showUnits(VakPreferences &prefs);
    static void showPageSetup(VakPreferences &prefs);
    static void showAbout(const VakPreferences &prefs);

private:
    // Writes the file; tells the user when that fails.
    static void write(VakPreferences &prefs);
};
