#pragma once
// The About box; its text is put together by the preferences (VakPreferences::showAbout).

#include "about.h"

class VakAbout : public About
{
    Q_OBJECT

public:
    explicit VakAbout(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags f = {});
    ~VakAbout() override;
};
