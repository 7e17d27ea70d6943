// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;

// Lets Return and Enter click `button` while it has the focus, as Space
// does; Qt's push buttons take them only as a dialog's default button. A
// key held down clicks once, and with Shift, Ctrl, Alt or Meta held the key
// goes on as it would have.
void ClickOnReturn(QAbstractButton* button);
