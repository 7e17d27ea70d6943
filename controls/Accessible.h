// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAccessibleEvent;

// What assistive technology (a screen reader over AT-SPI) learns of this
// library's controls: the role, name and value that Qt gives its own
// counterparts.
//
//   Label       static text named by its text (unless it has an accessible
//               name of its own); a name-changed event follows a new text at
//               most once per frame of the screen, with its repaint
//   Gauge       progress bar, value 0..100, text "<percent>%"; value-changed
//               events at most once per frame
//   SpinEdit    spin box with its text, its number as value in
//               minValue..maxValue, increase and decrease actions; its step
//               buttons are drawn parts of it, not children
//   TrackBar    slider with its position, as Qt's; a value set by assistive
//               technology moves it as the user would (changed() follows)
//   Picture,
//   TraceImage  graphic with the widget's accessible name and description
//   a plain QWidget that is a window: a window named by its title (Qt
//               gives it no role of its own)
//
// Names that only the window knows (a caption, "Tempo") are set there as
// accessibleName.
//
// Installs the interface factory once; every control calls it when made, so
// that no default interface gets there first.
void InstallAccessibleControls();

// Hands `event` to assistive technology (QAccessible::updateAccessibility),
// and to the hook if one is set.
void SendAccessibleEvent(QAccessibleEvent& event);
// Lets tests hear every event the controls send, also where no screen reader
// listens (Qt passes events on only while one does); an empty function
// removes the hook.
void SetAccessibleEventHook(std::function<void(QAccessibleEvent&)> hook);
