/*
 * Ties a pipe layer document to a tracker display on a port through one of two protocol objects,
 * and routes their store, delete and query signals to the document. Every link holding a port sits
 * in one shared list. A Handover scope copies that list; while it runs, opening a port already
 * held with the same protocol takes over the running protocol object, and opening one held with
 * the other protocol first closes the old link. commit keeps what moved, and destroying an
 * uncommitted Handover undoes the moves newest first: taken links go back and closed ones are
 * reopened.
 */
#include "borelink.h"

#include "dataorv.h"
#include "datatev.h"
#include "downloadorv.h"
#include "interporv.h"
#include "interptev.h"
#include "pipelayerdoc.h"

#include <algorithm>
#include <vector>

namespace {

// Every link holding a port, so that a hand-over finds them.
std::vector<BoreLink *> openLinks;

// A running hand-over: the links open when it began, and what it moved. A
// move without `to` is a link closed to free its port for the other protocol.
struct HandoverState {
    std::vector<BoreLink *> offered;
    struct Move {
        BoreLink *from;
        BoreLink *to;
    };
    std::vector<Move> moves;
};
// Non-null only while an outer Handover is running.
HandoverState *handover = nullptr;

void forget(std::vector<BoreLink *> &links, BoreLink *l)
{
    links.erase(std::remove(links.begin(), links.end(), l), links.end());
}

} // namespace

BoreLink::BoreLink(PipeLayerDoc *doc) : document(doc) {}

BoreLink::~BoreLink()
{
    close();
    if (handover) {
        // A link taken from this one stays where it went: there is nobody to
        // give it back to.
        forget(handover->offered, this);
        auto &moves = handover->moves;
        moves.erase(std::remove_if(moves.begin(), moves.end(), [this](const auto &m) { return m.from == this; }),
                    moves.end());
    }
}

void BoreLink::close()
{
    // Nothing to close when no protocol object is held.
    if (!link)
        return;
    if (handover) {
        auto &moves = handover->moves;
        const auto taken = std::find_if(moves.begin(), moves.end(), [this](const auto &m) { return m.to == this; });
        if (taken != moves.end()) {
            // Still on loan: the link goes back, port open.
            BoreLink *from = taken->from;
            moves.erase(taken);
            from->takeFrom(*this);
            return;
        }
    }
    closeOwn();
}

void BoreLink::closeOwn()
{
    if (!link)
        return;
    forget(openLinks, this);
    // Only the connections to this link's document are cut before the object is disconnected and
    // deleted later.
    link->disconnect(document);
    link->Disconnect();
    link->deleteLater();
    // A null link marks the link as closed, which close, closeOwn and the hand-over checks all
    // test.
    link = nullptr;
}

// Only the ORV protocol also forwards pings and downloads; both protocols forward their messages.
void BoreLink::attach(Interp *l, bool orv)
{
    using Doc = PipeLayerDoc;
    if (orv) {
        auto *p = static_cast<InterpOrv *>(l);
        QObject::connect(p, &InterpOrv::sendStore, document, qOverload<DataOrv *>(&Doc::addPipe));
        QObject::connect(p, &InterpOrv::sendDelete, document, qOverload<DataOrv *>(&Doc::delPipe));
        QObject::connect(p, &InterpOrv::sendQuery, document, qOverload<DataOrv *>(&Doc::curPipe));
        QObject::connect(p, &InterpOrv::sendPing, document, &Doc::pinged);
        QObject::connect(p, &InterpOrv::sendDownload, document, &Doc::dmpPipe);
    } else {
        auto *p = static_cast<InterpTev *>(l);
        QObject::connect(p, &InterpTev::sendStore, document, qOverload<DataTev *>(&Doc::addPipe));
        QObject::connect(p, &InterpTev::sendDelete, document, qOverload<DataTev *>(&Doc::delPipe));
        QObject::connect(p, &InterpTev::sendQuery, document, qOverload<DataTev *>(&Doc::curPipe));
    }
    QObject::connect(l, &Interp::sendMessage, document, &Doc::sendMessage);
}

void BoreLink::takeFrom(BoreLink &from)
{
    // Any link of its own is closed first. From's link is set to null, so closing or destroying
    // from later leaves the moved object alone.
    closeOwn();
    link = from.link;
    port = from.port;
    orvMode = from.orvMode;
    from.link = nullptr;
    // The protocol object goes on polling: no byte waiting at the port is lost.
    link->disconnect(from.document);
    attach(link, orvMode);
    // The open list keeps one entry per held port, now pointing at the new holder.
    std::replace(openLinks.begin(), openLinks.end(), &from, this);
}

bool BoreLink::open(int newPort, bool newOrvMode, std::optional<QString> &thrown)
{
    // Closing first can return a borrowed link to its lender, which may then be found among the
    // offered links below.
    close();
    thrown.reset();
    if (handover) {
        for (BoreLink *from : handover->offered) {
            if (from == this || !from->link || from->port != newPort)
                continue;
            // Same port and same protocol: the running object is taken over and the move recorded,
            // with no reconnect.
            if (from->orvMode == newOrvMode) {
                takeFrom(*from);
                handover->moves.push_back({from, this});
                return true;
            }
            // Same port, other protocol: the old link is closed to free the port, recorded as a
            // move without a target, and the search stops at this first match.
            from->closeOwn();
            handover->moves.push_back({from, nullptr});
            break;
        }
    }
    Interp *l = nullptr;
    if (newOrvMode)
        l = new InterpOrv;
    else
        l = new InterpTev;
    attach(l, newOrvMode);
    // On a failure link stays null, so the link remains closed; a QString thrown by Connect is
    // handed back in thrown.
    try {
        if (newOrvMode)
            l->Connect(newPort, 9600);
        else
            static_cast<InterpTev *>(l)->Connect(newPort);
        link = l;
        port = newPort;
        orvMode = newOrvMode;
        openLinks.push_back(this);
        return true;
    } catch (const QString &text) {
        delete l;
        thrown = text;
    } catch (...) {
        delete l;
    }
    return false;
}

// --- Hand-over

BoreLink::Handover::Handover()
{
    if (handover) {
        // An inner Handover neither commits nor rolls back; the outer one decides.
        nested = true;   // the outer one decides
        return;
    }
    handover = new HandoverState;
    // Only links open when the hand-over began can be taken over or closed by it.
    handover->offered = openLinks;
}

void BoreLink::Handover::commit()
{
    if (nested || !handover)
        return;
    delete handover;
    handover = nullptr;
}

BoreLink::Handover::~Handover()
{
    if (nested || !handover)
        return;
    HandoverState *state = handover;
    handover = nullptr;
    // Moves are undone newest first. A taken link goes back only if its borrower still holds it,
    // and a closed link is reopened on its old port and protocol.
    for (auto m = state->moves.rbegin(); m != state->moves.rend(); ++m) {
        if (m->to) {
            if (m->to->link)
                m->from->takeFrom(*m->to);
        } else {
            std::optional<QString> thrown;
            m->from->open(m->from->port, m->from->orvMode, thrown);
        }
    }
    delete state;
}
