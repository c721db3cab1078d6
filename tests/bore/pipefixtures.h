#pragma once
// Shared pieces of the pipe document tests: pipe coordinates, a located pipe,
// and a plan that answers a pipe's plan questions as the plan layer does: deleted
// set asks for the first (modified clear) or last (modified set) point;
// deleted clear asks for the first point beyond the pipe's away in whole
// millimetres.

#include "scriptedasker.h"
#include "tlessdata.h"
#include "vaktest.h"
#include "vaktlessedit.h"

#include <QByteArray>
#include <QDataStream>
#include <QPushButton>
#include <QTest>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct FakePlan {
    struct Point {
        double away, lateral, elevation;
        int pitchGrade, yawGrade;
    };
    std::vector<Point> points;
    bool punchout = true;
    int questions = 0;

    static void take(TLessData &p, const Point &pt)
    {
        p.setAway(pt.away);
        p.setLateral(pt.lateral);
        p.setElevation(pt.elevation);
        p.setPitchGrade(pt.pitchGrade);
        p.setYawGrade(pt.yawGrade);
    }

    void answer(TLessData &p)
    {
        ++questions;
        if (p.isDeleted()) {
            if (!p.isModified()) {
                if (!points.empty()) {
                    take(p, points.front());
                    p.setDeleted(false);
                }
            } else {
                if (points.size() >= 2) {
                    take(p, points.back());
                    p.setDeleted(false);
                }
                p.setWalkover(punchout);
            }
            return;
        }
        const int a = p.getAwayMm();
        for (const Point &pt : points) {
            if (VakData::roundInt(pt.away * 1000.0) > a) {
                p.setAway(VakData::roundInt(pt.away * 1000.0) * 0.001);
                p.setLateral(VakData::roundInt(pt.lateral * 1000.0) * 0.001);
                p.setElevation(VakData::roundInt(pt.elevation * 1000.0) * 0.001);
                p.setPitchGrade(pt.pitchGrade);
                p.setYawGrade(pt.yawGrade);
                p.setModified(true);
                return;
            }
        }
    }
};

inline double awayOf(const TLessData *p)
{
    double v;
    p->VakData::getAway(v);
    return v;
}

inline double elevationOf(const TLessData *p)
{
    double v;
    p->VakData::getElevation(v);
    return v;
}

// A located (not chained) 3 m pipe.
template <class Pipe = TLessData>
std::unique_ptr<Pipe> manualPipe(double away, double lateral, double elevation)
{
    auto p = std::make_unique<Pipe>();
    p->setAway(away);
    p->setLateral(lateral);
    p->setElevation(elevation);
    p->setChained(false);
    p->setLengthMm(3000);
    return p;
}

// Keeps the texts of the messages told to the user instead of showing them,
// for its lifetime; everything else asked goes on to the asker it replaced
// (the real dialogs, answered with VakTest::onNextModal and the like).
class KeptMessages : public VakTest::ScriptedAsker {
public:
    explicit KeptMessages(QStringList &into) : m_into(into)
    {
        takeMessages();
        passOn();
    }
    void tell(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text) override
    {
        m_into << text;
        ScriptedAsker::tell(parent, icon, caption, text);
    }

private:
    QStringList &m_into;
};

// A bore or backream document whose messages are kept (while it lives)
// instead of shown, that answers every ground question with `ground`, and
// lets a test reach its pipe lists.
template <class Doc>
class QuietDoc : public Doc {
public:
    QStringList messages;
    double ground = 100.0;

    QuietDoc()
    {
        QObject::connect(this, &Doc::getElevation, this, [this](double, double &e) { e = ground; });
    }
    typename Doc::PipeList &recorded() { return const_cast<typename Doc::PipeList &>(Doc::recordedPipes()); }
    typename Doc::PipeList &dropped() { return const_cast<typename Doc::PipeList &>(Doc::deletedPipes()); }

private:
    KeptMessages kept{messages};
};

// The layer record the document writes.
template <class Doc>
QByteArray saved(Doc &doc)
{
    return VakTest::streamBytes([&](QDataStream &s) { doc.save(s); });
}

// What the pipe editor showed when it opened, in its units (mm, grade).
struct EditorShown {
    bool seen = false;
    int away = 0, lateral = 0, depth = 0, pitch = 0, yaw = 0, length = 0;
    bool manual = false, walkover = false, awayEnabled = false, lateralEnabled = false;
};

// Answers the next pipe editor: notes what it shows, lets `edit` type into
// it, then presses OK (or Cancel).
inline VakTest::ModalAnswer answerPipeEditor(EditorShown &shown, bool accept,
                                             std::function<void(VakTLessEdit *)> edit = {})
{
    return VakTest::onNextModal([&shown, accept, edit](QWidget *w) {
        auto *d = qobject_cast<VakTLessEdit *>(w);
        if (!d) {
            QFAIL("the pipe editor did not open");
            return;
        }
        shown.seen = true;
        shown.away = d->getAwayMm();
        shown.lateral = d->getLateralMm();
        shown.depth = d->getDepthMm();
        shown.pitch = d->getPitchGrade();
        shown.yaw = d->getYawGrade();
        shown.length = d->getLengthMm();
        shown.manual = d->isManual();
        shown.walkover = d->isWalkover();
        shown.awayEnabled = d->spinAway->isEnabled();
        shown.lateralEnabled = d->spinLateral->isEnabled();
        if (edit)
            edit(d);
        (accept ? d->buttonOk : d->buttonCancel)->click();
    });
}
