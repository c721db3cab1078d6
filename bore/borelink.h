#pragma once
// The tracker display link of a bore or backream document: opens the display
// protocol on a serial port (the Orv and Quen displays, or the Tev model),
// routes its commands to the document's slots and closes it again.
//
// The protocol's commands reach the document's slots addPipe, delPipe and
// curPipe (for DataOrv* or DataTev*), pinged() and dmpPipe(DownloadOrv*), and
// its messages the document's relay signal sendMessage(QString).

#include <QString>
#include <optional>

class Interp;
class PipeLayerDoc;

class BoreLink {
public:
    explicit BoreLink(PipeLayerDoc *document);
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

    // Hands the open links of one set of documents over to the documents
    // that replace them, as when the job is read again from an undo step
    // while a bore is connected. While a Handover lives, a link that opens a
    // port held by a link that was open when the Handover began takes that
    // link over instead of failing on the port's lock: the port stays open,
    // and what the display sent meanwhile is answered by the new document.
    // (The same port with the other protocol: the old link is closed first.)
    // Ended without commit(), every link goes back to where it came from,
    // also when the document that took it goes first; the old documents
    // must outlive the Handover unless it is committed.
    class Handover {
    public:
        Handover();
        ~Handover();
        Handover(const Handover &) = delete;
        Handover &operator=(const Handover &) = delete;
        // The new documents keep the links they took.
        void commit();

    private:
        bool nested = false;
    };

private:
    // Ties a protocol object's signals to this link's document.
    void attach(Interp *protocol, bool orvMode);
    // Moves `from`'s open link to this one.
    void takeFrom(BoreLink &from);
    void closeOwn();

    PipeLayerDoc *document;
    Interp *link = nullptr;   // owned
    int port = 0;
    bool orvMode = true;
};
