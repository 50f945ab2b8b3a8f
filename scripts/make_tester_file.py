"""Makes tester files from the schema in src/exchange/tester/columns.h.

make_tester_file.py empty FILE          the template that an export copies
make_tester_file.py sample FILE         a small, realistic file to try the add-in with
make_tester_file.py large FILE TESTS    so many tests of ten steps, two to a device, for measuring
make_tester_file.py one FILE TESTS      so many tests of ten steps of one device, a day apart, for measuring
"""

import random
import re
import sqlite3
import sys
from datetime import datetime, timedelta
from pathlib import Path

SCHEMA = Path(__file__).resolve().parent.parent / "src/exchange/tester/columns.h"

CUSTOMERS = [
    ("1001", "Bäckerei Müller GmbH", "Jörg Müller", "Mühlenstraße 12", "80331", "München", "Deutschland"),
    ("1002", "Schreinerei Weiß", "Anna Weiß", "Am Sägewerk 3", "50667", "Köln", "Deutschland"),
    ("1003", "Praxis Dr. Öztürk", "Leyla Öztürk", "Königsallee 48", "40212", "Düsseldorf", "Deutschland"),
    ("1004", "Hotel Alpenblick", "Franz Gruber", "Seestraße 7", "6020", "Innsbruck", "Österreich"),
]
# Description, manufacturer, type, protection class, power, test interval in months
MODELS = [
    ("Bohrmaschine", "Tornex", "BM 750", "SK II", "750W", 6),
    ("Kaffeemaschine", "Aromat", "Crème 2", "SK I", "1400W", 24),
    ("Verlängerungsleitung", "Kabelo", "VL 10", "SK I", "", 12),
    ("Wasserkocher", "Aromat", "WK 17", "SK I", "2,2KW", 12),
    ("Schreibtischleuchte", "Lumora", "Büro LED", "SK II", "9W", 24),
    ("Heizlüfter", "Calda", "HL 2000", "SK I", "2000W", 12),
    ("Kühlschrank", "Calda", "KS 140", "SK I", "90W", 48),
]
LOCATIONS = ["Büro", "Küche", "Lager", "Werkstatt"]
TESTERS = [("Jürgen Schäfer", "CORVANTA 5K,D", "K5-20417"), ("Sabine Krämer", "Corvanta 5GX LP", "GX-88231")]
# Function, parameter, lower limit, upper limit, unit, range of good values, a bad value
MEASUREMENTS = [
    ("S3PRSL", "200 mA", "", "0.30 Ω", "Ω", (0.03, 0.25), 0.87),
    ("S3PRISO", "500 V", "1.00 MΩ", "", "MΩ", (8, 20), 0.42),
    ("S3PIDIFF", "", "", "3.50 mA", "mA", (0.05, 0.9), 5.1),
    ("S3PIPRB", "", "", "0.50 mA", "mA", (0.01, 0.1), 0.74),
]


def create(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.unlink(missing_ok=True)
    database = sqlite3.connect(path)
    for table, lines in re.findall(r"#define COLUMNS_OF_(\w+)\(COLUMN\)(.*?[^\\])\n", SCHEMA.read_text(), re.DOTALL):
        columns = re.findall(r'COLUMN\((\w+), "(.*?)"', lines)
        database.execute(f"CREATE TABLE {table} (" + ", ".join(f'"{name}" {kind}' for name, kind in columns) + ")")
    return database


def insert(database, table, **values):
    names = ", ".join(f'"{name}"' for name in values)
    database.execute(f"INSERT INTO {table} ({names}) VALUES ({', '.join('?' * len(values))})", list(values.values()))


def add_customers(database, count):
    for index in range(count):
        number, name, contact, street, zip_code, city, country = CUSTOMERS[index % len(CUSTOMERS)]
        if index >= len(CUSTOMERS):
            number, name = str(1001 + index), f"{name} {index}"
        insert(database, "tblCustomer", CustomerNumber=number, Name=name, Contact=contact, Street=street, ZIP=zip_code,
               City=city, Country=country, Tel=f"0100 {4711 + index}", Email=f"info{number}@example.com",
               Timestamp="2025-01-10 09:00:00")


def add_test(database, chance, device, number, date, measurements):
    failing = chance.randrange(measurements) if chance.random() < 0.12 else None
    person, instrument, serial_number = chance.choice(TESTERS)
    test = dict(device, TestNumber=number)
    insert(database, "tblResultsHeader", **test, TestDate=date.isoformat(" "), TestingPerson=person,
           TestResult="OK" if failing is None else "F", Remark="" if failing is None else "Gerät gesperrt",
           DravimorIDString=instrument, TesterSerialNumber=serial_number)

    steps = [dict(FunctionName="MSGOKF", Parameter1="Gehäuse und Leitung unbeschädigt?", OK="OK")]
    for index in range(measurements):
        function, parameter, low, high, unit, good, bad = MEASUREMENTS[index % len(MEASUREMENTS)]
        value = bad if index == failing else chance.uniform(*good)
        steps.append(dict(FunctionName=function, Parameter1=parameter, Min=low, Max=high, Result=f"{value:.2f} {unit}",
                          OK="F" if index == failing else "OK"))
    steps.append(dict(FunctionName="S3PFUNC", OK="OK"))
    for position, step in enumerate(steps, start=1):
        insert(database, "tblResults", **test, **step, ResultNumber=position, ProcedureStepNumber=position, Protocol=1)


def yearly(index, number, chance):
    return datetime(2023 + number, 3, 3, 8) + timedelta(days=index % 200, seconds=chance.randrange(8 * 3600))


def daily(_, number, chance):
    return datetime(2010, 1, 1, 8) + timedelta(days=number, seconds=chance.randrange(8 * 3600))


def fill(database, customers, devices, tests_of, measurements, date_of=yearly):
    chance = random.Random(1)
    add_customers(database, customers)
    for index in range(devices):
        description, manufacturer, type_name, protection, power, months = MODELS[index % len(MODELS)]
        device = dict(ProcedureName=f"Standard {protection}", CustomerNumber=str(1001 + index % customers),
                      IDNumber=f"G-{index // customers + 1:04}")
        insert(database, "tblIDNumbers", **device, Location=chance.choice(LOCATIONS), DeviceDescription=description,
               Manufacturer=manufacturer, Type=type_name, Class=protection, Power=power, TestInterval=months,
               FactoryNumber=f"SN{chance.randrange(10**7):07}", CableLength="1.5m", CableCrossection="1.5mm2",
               OCVoltage="230", InsulationTest="1", PETest="1" if protection == "SK I" else "0", Status=0)
        for number in range(1, tests_of(index) + 1):
            add_test(database, chance, device, number, date_of(index, number, chance), measurements)


def main(kind, path, tests=0):
    database = create(Path(path))
    if kind == "sample":
        fill(database, customers=4, devices=36, tests_of=lambda index: 1 + (index % 3 == 0), measurements=4)
    elif kind == "large":
        fill(database, customers=max(int(tests) // 250, 1), devices=int(tests) // 2, tests_of=lambda _: 2, measurements=8)
    elif kind == "one":
        fill(database, customers=1, devices=1, tests_of=lambda _: int(tests), measurements=8, date_of=daily)
    elif kind != "empty":
        sys.exit(__doc__)
    database.commit()
    database.close()


main(*sys.argv[1:]) if len(sys.argv) > 2 else sys.exit(__doc__)
