#pragma once

#include "plugin/QVRExp.h"

// Each does nothing to a menu that is already as it should be.
void InstallMenu(QVRExp& plugin);
void RemoveMenu(QVRExp& plugin);

// The same for the host's notifications, whose parameter is the plug-in.
void OnMenuInstallNotify(void* plugin, NotifyInfo* info);
void OnMenuRemoveNotify(void* plugin, NotifyInfo* info);
