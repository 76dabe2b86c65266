#pragma once
#include <QFlags>
#include <Qt>

namespace platform::scene {

// Keys and buttons held during a mouse event, as the viewer's handlers receive them.
enum TShiftStateFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

inline TShiftState shiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    TShiftState s;
    s.setFlag(ssShift, keys & Qt::ShiftModifier);
    s.setFlag(ssAlt, keys & Qt::AltModifier);
    s.setFlag(ssCtrl, keys & Qt::ControlModifier);
    s.setFlag(ssLeft, buttons & Qt::LeftButton);
    s.setFlag(ssRight, buttons & Qt::RightButton);
    s.setFlag(ssMiddle, buttons & Qt::MiddleButton);
    return s;
}

} // namespace platform::scene
