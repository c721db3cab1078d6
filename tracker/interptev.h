#pragma once
// InterpTev: the serial protocol of the Tev display (1200 baud). The display
// sends the sync byte 00 and a command: 00 ping, 01 delete the last pipe,
// 02 store a pipe (a 12-byte record follows), 03 query the next pipe.

#include "datatev.h"
#include "interp.h"

class InterpTev : public Interp {
    Q_OBJECT
public:
    static constexpr unsigned char Sync = 0x00;

    InterpTev();
    ~InterpTev() override;

    using Interp::Connect;
    virtual void Connect(int port);

public slots:
    void Connect() override;

signals:
    void sendStore(DataTev *record);
    void sendDelete(DataTev *record);
    void sendQuery(DataTev *record);

protected:
    void process() override;
    void dropStep() override;

private:
    DataTev m_record;
};
