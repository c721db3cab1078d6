#pragma once
// The toolbox's two wizards and what they ask of the job's layers:
//  - the bore-planning wizard builds a new plan from the answers (through the
//    lowest point of the surroundings between the plan's ends) and adds a
//    bore layer that follows it,
//  - the entry-reversing wizard makes the exit the entry: it writes the
//    backup asked for first and mirrors every layer about the middle of the
//    job's away range.
// They work on the toolbox's layers and reach the workspace through the
// toolbox's signals (autoSave, saveBackup, the backup name, updates); the
// wizards themselves run through the asker in place. The toolbox keeps the
// operations and hands them here.

class BoreDoc;
class TLessData;
class VakLayerFactory;
class VakToolbox;

class WizardDrivers
{
public:
    // New bore layers are made by `factory` in the toolbox's list.
    WizardDrivers(VakToolbox &toolbox, const VakLayerFactory &factory);

    void planWizard();
    void reverseWizard();
    bool checkReversible();
    bool reverseAll();
    bool getLowestPoint(double &away, double &lateral, double &elevation);

private:
    // The plan's first and last point as the answers of two pipes, depths
    // from the ground; a pipe still marked deleted got no answer.
    void askPlanEnds(TLessData &first, TLessData &last);
    // A new bore layer tied to the toolbox; null when the kind is missing.
    BoreDoc *addBoreLayer();

    VakToolbox &toolbox;
    const VakLayerFactory &factory;
};
