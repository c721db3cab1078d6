#pragma once
// The download wizard: fetches the jobs stored on an Orv or Quen display over
// its own link and saves them as display job files. Four pages on a stack:
// connect the cable, choose the port, start the transfer on the display,
// save the jobs. A document whose live link received a download hands it to
// onDownload() and opens the wizard on the last page.

#include "download.h"

#include <memory>

class InterpOrv;
class QStackedWidget;
class VakWidgetOne;
class VakWidgetTwo;
class VakWidgetThree;
class VakWidgetFour;
struct DownloadOrv;

class VakDownload : public Download {
    Q_OBJECT
public:
    explicit VakDownload(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags flags = {});
    ~VakDownload() override;

    QStackedWidget *pageStack() const { return stack; }
    VakWidgetOne *pageOne() const { return one; }
    VakWidgetTwo *pageTwo() const { return two; }
    VakWidgetThree *pageThree() const { return three; }
    VakWidgetFour *pageFour() const { return four; }
    InterpOrv *link() const { return interp.get(); }

public slots:
    void requestPageTwo();
    void requestPageThree();
    void requestCancel();
    void onDownload(DownloadOrv *download);
    void requestAccept();

private:
    QStackedWidget *stack = nullptr;
    VakWidgetOne *one = nullptr;
    VakWidgetTwo *two = nullptr;
    VakWidgetThree *three = nullptr;
    VakWidgetFour *four = nullptr;
    std::unique_ptr<InterpOrv> interp;
};
