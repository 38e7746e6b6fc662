#!/usr/bin/python3
"""A Modbus RTU-over-TCP slave on 127.0.0.1 served by pymodbus, the link's independent peer.

RTU frames (unit ID, PDU, CRC-16/MODBUS), no MBAP header, on a TCP port the system chooses.
Prints "PORT <n>" on one line once it accepts connections, then serves until it is killed.
Any unit ID is answered. Wire addresses 0 to SIZE - 1 exist; anything beyond is an illegal
data address. The values follow fixed rules the test knows:

    holding register i   (0x1000 + 3 * i) & 0xFFFF
    input register i     (0xA000 - 7 * i) & 0xFFFF
    coil i               i % 3 == 0
"""
import asyncio
import logging
import sys

from pymodbus.datastore import (
    ModbusSequentialDataBlock,
    ModbusServerContext,
    ModbusSlaveContext,
)
from pymodbus.framer.rtu_framer import ModbusRtuFramer
from pymodbus.server.async_io import ModbusTcpServer

SIZE = 200


def make_context():
    holding = [(0x1000 + 3 * i) & 0xFFFF for i in range(SIZE)]
    inputs = [(0xA000 - 7 * i) & 0xFFFF for i in range(SIZE)]
    coils = [i % 3 == 0 for i in range(SIZE)]
    slave = ModbusSlaveContext(
        di=ModbusSequentialDataBlock(0, list(coils)),
        co=ModbusSequentialDataBlock(0, coils),
        hr=ModbusSequentialDataBlock(0, holding),
        ir=ModbusSequentialDataBlock(0, inputs),
        zero_mode=True,  # wire address i is entry i
    )
    return ModbusServerContext(slaves=slave, single=True)


async def main():
    server = ModbusTcpServer(
        make_context(),
        framer=ModbusRtuFramer,
        address=("127.0.0.1", 0),
        allow_reuse_address=True,
    )
    task = asyncio.create_task(server.serve_forever())
    await server.serving
    port = server.server.sockets[0].getsockname()[1]
    print(f"PORT {port}", flush=True)
    await task


if __name__ == "__main__":
    # Exception replies and closed connections are what the tests ask for, not errors.
    logging.getLogger("pymodbus").setLevel(logging.CRITICAL)
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
