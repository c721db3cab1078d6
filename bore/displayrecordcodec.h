#pragma once
// The conversions between a drill pipe and the pipe records of the tracker
// displays: the 12-byte record of the Tev model and the 32-byte record of the
// Orv and Quen displays. The value codes themselves are in DisplayCodes.

class DataOrv;
class DataTev;
class TLessData;

class DisplayRecordCodec {
public:
    // Reads the readings of a record into the pipe; position and bend are
    // cleared. A null record or one that fails its check throws
    // "Checksum failed" (a QString) before the pipe changes.
    static void decodeTev(DataTev *record, TLessData &pipe);
    static void decodeOrv(DataOrv *record, TLessData &pipe);
    // Writes the pipe into a record of the right size, with its reply word
    // (the pipe number) and, for the Orv record, its checksum. The pipe's yaw
    // sign flag follows its yaw. A null record is left alone.
    static void encodeTev(TLessData &pipe, DataTev *record);
    static void encodeOrv(TLessData &pipe, DataOrv *record);
};
