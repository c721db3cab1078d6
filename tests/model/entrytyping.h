#pragma once
// Typing into the entry widgets as a user does, and a translator that gives
// chosen translations without a message catalogue.

#include <QAbstractSpinBox>
#include <QHash>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

namespace EntryTyping {

inline QLineEdit *editOf(QAbstractSpinBox *box)
{
    return box->findChild<QLineEdit *>();
}

// Selects the whole text, types `text` over it and presses Enter.
inline void typeAndEnter(QAbstractSpinBox *box, const QString &text)
{
    editOf(box)->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

// Translations keyed by context, source text and comment.
class FakeTranslator : public QTranslator {
public:
    void add(const char *context, const char *source, const char *comment, const QString &text)
    {
        m_texts.insert(key(context, source, comment), text);
    }
    QString translate(const char *context, const char *source, const char *comment,
                      int) const override
    {
        return m_texts.value(key(context, source, comment));
    }
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    static QString key(const char *context, const char *source, const char *comment)
    {
        return QString::fromUtf8(context) + QChar(1) + QString::fromUtf8(source) + QChar(1)
               + QString::fromUtf8(comment ? comment : "");
    }
    QHash<QString, QString> m_texts;
};

// Installs the translator for its lifetime.
class Installed {
public:
    explicit Installed(QTranslator *t) : m_t(t) { QCoreApplication::installTranslator(t); }
    ~Installed() { QCoreApplication::removeTranslator(m_t); }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

private:
    QTranslator *m_t;
};

} // namespace EntryTyping
