#!/usr/bin/python3
"""Writes the tables against which the astronomy library is tested, using PyEphem (Debian: python3-ephem).

Usage: astro_reference.py tests/astro/reference
Times are date values, days since 1899-12-30; angles are degrees.
"""
import math
import pathlib
import sys

import ephem

FIRST_DAY, LAST_DAY = 2, 55150  # 1900 to 2050
PLANETS = {"Merkur": ephem.Mercury, "Venus": ephem.Venus, "Mars": ephem.Mars, "Jupiter": ephem.Jupiter,
           "Saturn": ephem.Saturn, "Uranus": ephem.Uranus, "Neptun": ephem.Neptune, "Pluto": ephem.Pluto}
PLACES = [(52.52, 13.40), (48.14, 11.58), (40.71, -74.01), (-33.87, 151.21), (35.68, 139.69)]


def days(count):
    return [FIRST_DAY + (LAST_DAY - FIRST_DAY) * i // (count - 1) for i in range(count)]


def to_ephem(date):
    return ephem.Date(date - 1.5)


def universal(moment):
    return float(moment) + 1.5


def dynamical(moment):
    return universal(moment) + ephem.delta_t(moment) / 86400


def positions():
    """dynamical time, then apparent right ascension, declination and distance (AU) of the Sun and of the Moon"""
    for day in days(60):
        row = [dynamical(to_ephem(day))]
        for body in (ephem.Sun(to_ephem(day)), ephem.Moon(to_ephem(day))):
            row += [math.degrees(body.g_ra), math.degrees(body.g_dec), body.earth_distance]
        yield row


def planets():
    """universal time, then right ascension and declination (J2000) of Mercury to Pluto"""
    for day in days(40):
        row = [day]
        for planet in PLANETS.values():
            body = planet(to_ephem(day), epoch=ephem.J2000)
            row += [math.degrees(body.a_ra), math.degrees(body.a_dec)]
        yield row


def phases():
    """a date, then the next new moon, first quarter, full moon and last quarter in dynamical time"""
    searches = (ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon, ephem.next_last_quarter_moon)
    for day in days(40):
        yield [day] + [dynamical(search(to_ephem(day))) for search in searches]


def seasons():
    """a year, then the starts of its spring, summer, autumn and winter in dynamical time"""
    searches = (ephem.next_vernal_equinox, ephem.next_summer_solstice, ephem.next_autumnal_equinox,
                ephem.next_winter_solstice)
    for year in range(1900, 2051, 10):
        yield [year] + [dynamical(search(f"{year}/1/1")) for search in searches]


def rise_set():
    """a date, latitude and east longitude, then the next rise, transit and set of the Sun and of the Moon in UT"""
    for i, day in enumerate(days(60)):
        latitude, longitude = PLACES[i % len(PLACES)]
        observer = ephem.Observer()
        observer.lat, observer.lon = str(latitude), str(longitude)
        observer.pressure, observer.horizon = 0, "-0:34"  # the almanacs' fixed refraction
        searches = (observer.next_rising, observer.next_transit, observer.next_setting)
        yield [day, latitude, longitude] + [universal(search(body, start=to_ephem(day)))
                                            for body in (ephem.Sun(), ephem.Moon()) for search in searches]


def main():
    for table in (positions, planets, phases, seasons, rise_set):
        rows = ["\t".join(str(round(value, 6)) for value in row) for row in table()]
        path = pathlib.Path(sys.argv[1]) / f"{table.__name__}.tsv"
        path.write_text("\n".join([f"# {table.__doc__}", *rows, ""]))


if __name__ == "__main__":
    main()
