#pragma once
// The layer kinds of the job file, by type code (see VakLayerCode). The program
// enters them into the layer factory once at start-up; every layer item class
// is named here with one line, which also keeps each kind linked into the
// program from the static libraries below.

class VakLayerKinds {
public:
    // Enters every kind into VakLayerFactory; calling it again changes nothing.
    static void registerAll();
};
