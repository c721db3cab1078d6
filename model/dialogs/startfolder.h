#pragma once
// Where the program's file choosers start: in the folder of the job open in
// the main window, or in the user's home folder while the open job has no
// file on disk yet (and when no job is open). Never in the program's own
// folder, which is not the user's.
//
// The main window says which job is open; the choosers of every level (the
// layers' exports, a picture's file, a published report) ask here.

#include <QString>

#include <functional>

class StartFolder
{
public:
    // The folder a file chooser starts in.
    static QString path();
    // A file of that name in that folder: where a chooser that proposes a
    // name starts.
    static QString filePath(const QString &name);
    // The folder for a job file: its own when the file is on disk, else home.
    static QString forJob(const QString &jobFile);

    // The open job's file, asked when a chooser opens; set by the window that
    // shows the job. owner: who set it; only the same owner can clear it, so
    // a window that goes does not clear what a newer one set.
    static void setJobFile(const void *owner, std::function<QString()> jobFile);
    static void clearJobFile(const void *owner);
};
