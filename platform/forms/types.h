// Value types and event signatures shared by the form library.
#pragma once

#include <functional>

#include "platform/core/events.h"

// Colours are 0x00BBGGRR, as the callers store them.
using TColor = int;
constexpr TColor clBlack = 0x000000;
// Red is the low byte, so this is red 128 with no green or blue.
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clBtnShadow = 0xA0A0A0;
constexpr TColor clWindow = 0xFFFFFF;
constexpr TColor clWindowText = 0x000000;
// Blue 0xD7, green 0x78, red 0: a blue, though the digits read as RRGGBB would be an orange.
constexpr TColor clHighlight = 0xD77800;
constexpr TColor clHighlightText = 0xFFFFFF;
constexpr TColor clInfoBk = 0xE1FFFF;
// Has bits set above the 24 colour bits, so it equals no real colour. Masked to 24 bits it becomes
// 0xFFFFFF, the value of clWhite, so test for it before taking the bytes apart.
constexpr TColor clNone = 0x1FFFFFFF;

struct TPoint {
  int X = 0;
  int Y = 0;
};

// Right and Bottom lie just outside: Left 10 and Right 30 give a width of 20 and hold x from 10 to
// 29. Nothing orders the edges, so a Right below Left gives a negative width and a rectangle that
// contains no point.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool operator==(const TRect&) const = default;
};

// Takes edges, not a size: Rect(10, 10, 30, 20) is 20 wide and 10 high.
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TCursor { crDefault, crArrow, crHourGlass, crHandPoint, crCross, crDrag, crNoDrop, crSizeWE,
               crSizeNS, crIBeam };

using TShiftState = unsigned;
// Single bits, joined with | and tested with &: Shift and Ctrl together are 1 | 4 = 5.
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;

// Virtual key codes of the platform the callers are written against.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
// The Alt key, not the Menu key, which is VK_APPS.
constexpr int VK_MENU = 18;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
constexpr int VK_APPS = 93;  // the Menu key
constexpr int VK_F1 = 112;
constexpr int VK_F2 = 113;
constexpr int VK_F4 = 115;
constexpr int VK_F10 = 121;

// A menu shortcut: the key code with the modifier bits below.
using TShortCut = int;
// The modifier bits lie above every key code listed here, so the two join without overlap: scCtrl
// | VK_F4 is 16384 + 115 = 16499. They are not the ss bits, so a TShiftState cannot be or-ed in as
// it is.
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(int key, TShiftState shift);

// Modal results.
constexpr int mrNone = 0;
// Only mrNone is zero, so a plain truth test tells an answer from none but not yes from no:
// mrCancel and mrNo are nonzero too.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

using TMouseEvent =
    std::function<void(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TComponent* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TComponent* Sender, int& Key, TShiftState Shift)>;
// Key is a CP1252 character; setting it to 0 swallows the key.
using TKeyPressEvent = std::function<void(TComponent* Sender, char& Key)>;
using TCanChangeEvent = std::function<void(TComponent* Sender, bool& AllowChange)>;
