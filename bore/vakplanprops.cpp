/*
 * Implements the plan layer's properties dialog. The name, Visible and punchout values each live
 * in one widget of the generated form. Each setter writes its widget and the matching getter reads
 * it back, so the dialog keeps no other state.
 */
#include "vakplanprops.h"

VakPlanProps::VakPlanProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : PlanProps(parent, name, modal, f)
{
}

VakPlanProps::~VakPlanProps() = default;

void VakPlanProps::setLayerName(const QString &name)
{
    editName->setText(name);
}

QString VakPlanProps::getLayerName() const
{
    return editName->text();
}

void VakPlanProps::setLayerVisible(bool visible)
{
    chkVisible->setChecked(visible);
}

bool VakPlanProps::getLayerVisible() const
{
    return chkVisible->isChecked();
}

void VakPlanProps::setPunchout(bool on)
{
    chkPunchout->setChecked(on);
}

bool VakPlanProps::getPunchout() const
{
    return chkPunchout->isChecked();
}
