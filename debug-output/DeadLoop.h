#pragma once

// Spins until a debugger ends the loop. Its start and its end are marked on I/O port 0xE8.
void PortMarkedDeadLoop();
