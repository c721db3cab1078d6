#pragma once
// The tracker display link of a bore or backream document: opens the display
// protocol on a serial port (the Orv and Quen displays, or the Tev model),
// routes its commands to the document's slots and closes it again.
//
// The document is reached through the slot signatures both pipe documents
// share: addPipe, delPipe and curPipe for DataOrv* and DataTev*, pinged(),
// dmpPipe(DownloadOrv*) when the document has it, and the relay signal
// sendMessage(QString).

#include <QString>
#include <optional>

class Interp;
class QObject;

class BoreLink {
public:
    explicit BoreLink(QObject *document);
    ~BoreLink();
    BoreLink(const BoreLink &) = delete;
    BoreLink &operator=(const BoreLink &) = delete;

    // Closes any open link, then opens a new one: 9600 baud for the Orv and
    // Quen displays, 1200 for the Tev model. On failure nothing stays open;
    // `thrown` holds the text the port threw, if it threw a text.
    bool open(int port, bool orvMode, std::optional<QString> &thrown);
    // Closes the link. Safe from inside a handler of the link's own step:
    // the port is released at once, the protocol object once that step ends.
    void close();
    bool isOpen() const { return link != nullptr; }
    Interp *protocol() const { return link; }

private:
    QObject *document;
    Interp *link = nullptr;   // owned
};
