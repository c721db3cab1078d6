#include "interptev.h"

#include <cstring>

InterpTev::InterpTev() = default;
InterpTev::~InterpTev() = default;

void InterpTev::Connect()
{
    Connect(1, 1200);
}

void InterpTev::Connect(int port)
{
    Connect(port, 1200);
}

void InterpTev::process()
{
    if (m_received != m_expected)
        return;
    switch (m_state) {
    case 0: // sync
        m_state = buffer()[0] == Sync ? 1 : 0;
        nextStep(1);
        return;
    case 1: // command
        switch (buffer()[0]) {
        case 0x00: // ping
            toSync();
            transmitByte(0x01);
            return;
        case 0x01: // delete the last pipe
            toSync();
            emit sendDelete(&m_record);
            sendWord(m_record);
            return;
        case 0x02: // store: the record follows
            m_state = 3;
            nextStep(DataTev::RecordSize);
            return;
        case 0x03: // query the next pipe: the record, then its word
            toSync();
            emit sendQuery(&m_record);
            Transmit(m_record.data(), DataTev::RecordSize);
            sendWord(m_record);
            return;
        default:
            // Anything else, 04 included, is not a command of this link:
            // wait for the next sync byte.
            toSync();
            return;
        }
    case 3: // the record to store
        std::memcpy(m_record.data(), buffer(), DataTev::RecordSize);
        toSync();
        m_record.setRefused(false);
        emit sendStore(&m_record);
        if (!m_record.isRefused())
            sendWord(m_record);
        return;
    default:
        toSync();
        return;
    }
}

void InterpTev::dropStep()
{
    toSync();
}
