/*
 * Sets up the wizard's second page from its generated form, applies its texts, and sends its
 * Cancel and Next clicks to onCancel and onNext.
 */
#include "plantwo.h"

PlanTwo::PlanTwo(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PlanTwo"));
    // Called once here so the texts are applied in the same way as after a language switch.
    languageChange();
    connect(bttnCancel, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(bttnNext, &QPushButton::clicked, this, [this] { onNext(); });
}

PlanTwo::~PlanTwo() = default;

void PlanTwo::languageChange()
{
    retranslateUi(this);
}

void PlanTwo::onCancel()
{
    qWarning("PlanTwo::onCancel(): Not implemented yet!");
}

void PlanTwo::onNext()
{
    qWarning("PlanTwo::onNext(): Not implemented yet!");
}

void PlanTwo::updateProductBend(int)
{
    qWarning("PlanTwo::updateProductBend(): Not implemented yet!");
}

void PlanTwo::updatePipeBend(int)
{
    qWarning("PlanTwo::updatePipeBend(): Not implemented yet!");
}

void PlanTwo::useProductParams(bool)
{
    qWarning("PlanTwo::useProductParams(): Not implemented yet!");
}
