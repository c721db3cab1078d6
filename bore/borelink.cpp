#include "borelink.h"

#include "dataorv.h"
#include "datatev.h"
#include "downloadorv.h"
#include "interporv.h"
#include "interptev.h"

#include <QMetaObject>

BoreLink::BoreLink(QObject *doc) : document(doc) {}

BoreLink::~BoreLink()
{
    close();
}

void BoreLink::close()
{
    if (!link)
        return;
    link->disconnect(document);
    link->Disconnect();
    link->deleteLater();
    link = nullptr;
}

bool BoreLink::open(int port, bool orvMode, std::optional<QString> &thrown)
{
    close();
    thrown.reset();
    Interp *l = nullptr;
    if (orvMode) {
        auto *orv = new InterpOrv;
        QObject::connect(orv, SIGNAL(sendStore(DataOrv *)), document, SLOT(addPipe(DataOrv *)));
        QObject::connect(orv, SIGNAL(sendDelete(DataOrv *)), document, SLOT(delPipe(DataOrv *)));
        QObject::connect(orv, SIGNAL(sendQuery(DataOrv *)), document, SLOT(curPipe(DataOrv *)));
        QObject::connect(orv, SIGNAL(sendPing()), document, SLOT(pinged()));
        if (document->metaObject()->indexOfSlot("dmpPipe(DownloadOrv*)") >= 0)
            QObject::connect(orv, SIGNAL(sendDownload(DownloadOrv *)), document, SLOT(dmpPipe(DownloadOrv *)));
        l = orv;
    } else {
        auto *tev = new InterpTev;
        QObject::connect(tev, SIGNAL(sendStore(DataTev *)), document, SLOT(addPipe(DataTev *)));
        QObject::connect(tev, SIGNAL(sendDelete(DataTev *)), document, SLOT(delPipe(DataTev *)));
        QObject::connect(tev, SIGNAL(sendQuery(DataTev *)), document, SLOT(curPipe(DataTev *)));
        l = tev;
    }
    QObject::connect(l, SIGNAL(sendMessage(QString)), document, SIGNAL(sendMessage(QString)));
    try {
        if (orvMode)
            l->Connect(port, 9600);
        else
            static_cast<InterpTev *>(l)->Connect(port);
        link = l;
        return true;
    } catch (const QString &text) {
        delete l;
        thrown = text;
    } catch (...) {
        delete l;
    }
    return false;
}
