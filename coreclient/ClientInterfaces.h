// The procedure tables of the product's interfaces. They are filled on the host's thread and only
// read afterwards.
#pragma once

#include <morvane/broker.h>

// Acquires every procedure of every interface, unless that is done already, and answers true.
// Throws KDX_T_NMT::CKDXError when the broker lacks one and WZTException when no broker is bound;
// the tables are then as they were.
bool StartClientInterfaces();

// Makes the next start acquire the procedures again. The tables stay callable meanwhile, for
// handles that are released late.
void StopClientInterfaces();

bool clientInterfacesStarted();

// The procedure with that orvex::Procedure index. Throws WZTException before the first start.
KDXProc procedureAddress(size_t index);
