#pragma once

#include <GRV/GRV.h>

/// The library's counted starts of the binding and of the metadata panel library. UI thread only.
/// A start that answers true needs its stop; one that answers false has left nothing behind.
namespace VNT {

/// Joins the binding that the host runs, or else registers the library as a client of its own.
bool AcquireSuiteBinding();
void ReleaseSuiteBinding();

/// Null while the binding is not acquired.
GRV::Core GetSuiteBinding();

bool InitMetadataPanelLibrary(GRV::Core inBinding);
void TerminateMetadataPanelLibrary();

} // namespace VNT
