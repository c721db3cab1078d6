#pragma once
// The text a caught exception gives the user: a std::exception's what(), a
// thrown QString as it stands, a thrown C string (the job reader's own
// reasons, marked for translation where they are thrown) translated, and a
// general sentence for anything else (or the caller's own words, when it has
// them). Call it inside a catch block or with a stored std::exception_ptr.
#include <QString>
#include <exception>

QString reasonOf(const std::exception_ptr &e, const QString &unknown = QString());
