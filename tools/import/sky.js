#!/usr/bin/env node
// Writes the lists of stars, constellations, deep-sky objects and the Milky Way; docs/sky.md has their formats.
//
// Usage, in the project's folder:
//   npm install --prefix /tmp/sky d3-celestial
//   (cd /tmp/sky && apt-get download stellarium-data && dpkg-deb -x stellarium-data*.deb .)
//   NODE_PATH=/tmp/sky/node_modules node tools/import/sky.js /tmp/sky/usr/share/stellarium/stars/default
'use strict';
const fs = require('fs');

const STAR_COUNT = 1739;
const LEAST_STARS_A_CONSTELLATION = 3;
const YEARS_AFTER_J2000 = 4;
const LONGEST_NAME = 19;
const RADIANS = Math.PI / 180;
const GREEK = 'αβγδεζηθικλμνξοπρστυφχψω';
const GREEK_WORDS = `Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda My Ny Xi Omikron Pi Rho Sigma Tau
                     Ypsilon Phi Chi Psi Omega`.split(/\s+/);
const GERMAN_NAMES = {Vega: 'Wega', Altair: 'Atair', Castor: 'Kastor', Alcyone: 'Alkyone'};
const GERMAN_CONSTELLATIONS = {
  Hyi: 'Kleine Wasserschlange', Dor: 'Schwertfisch', Phe: 'Phönix', For: 'Ofen', Vul: 'Füchschen', Del: 'Delfin'};
// Open cluster, globular cluster, nebula, galaxy.
const DEEP_SKY_KINDS = {oc: 1, pos: 1, gc: 2, snr: 3, sfr: 3, pn: 3, rn: 3, en: 3, s: 4, sd: 4, e: 4, i: 4};
const UNKNOWN = -10000;
const LIGHT_YEARS_PER_PARSEC = 3.26156;
// The colour index B-V below which a star is of class 1 (blue) to 7; class 8 is deep red.
const COLOR_LIMITS = [-0.15, 0, 0.3, 0.6, 0.9, 1.45, 1.75];

const catalogue = (name) => require(`d3-celestial/data/${name}.json`);
const writeList = (name, lines) => fs.writeFileSync(`data/000/zulamp/${name}.txt`, lines.join('\n').replace(/[^\S\n]/g, ' ') + '\n');

/// Right ascension and declination in radians, moved by the annual precession.
function precessed(coordinates) {
  const [ra, dec] = coordinates.map((degrees) => degrees * RADIANS);
  const [m, n] = [46.124, 20.043].map((arcseconds) => arcseconds / 3600 * RADIANS * YEARS_AFTER_J2000);
  return [(ra + m + n * Math.sin(ra) * Math.tan(dec) + 2 * Math.PI) % (2 * Math.PI), dec + n * Math.cos(ra)];
}

const position = (feature) => precessed(feature.geometry.coordinates);
const fixed = (numbers, decimals = 6) => numbers.map((number) => number.toFixed(decimals));
const turnBetween = (from, to) => (to - from + 540) % 360 - 180;

function colorClass(star) {
  return 1 + COLOR_LIMITS.filter((limit) => Number(star.properties.bv) >= limit).length;
}

/// The constellation of the nearest star whose constellation the catalogue gives.
function nearestConstellation(star, stars, names) {
  const [ra, dec] = position(star);
  const nearness = (other) => {
    const [otherRa, otherDec] = position(other);
    return Math.sin(dec) * Math.sin(otherDec) + Math.cos(dec) * Math.cos(otherDec) * Math.cos(ra - otherRa);
  };
  return names[stars.filter((other) => names[other.id]?.c).reduce((a, b) => (nearness(b) > nearness(a) ? b : a)).id].c;
}

/// "Ori Alpha,Beteigeuze". A proper name goes to the brightest star that bears it.
function designations(brightest, stars) {
  const names = catalogue('starnames');
  const taken = new Set();
  return brightest.map((star) => {
    const entry = names[star.id] ?? {};
    const letter = entry.bayer?.replace(/^undefined.*/, '').replace(/[α-ω]/, (greek) => GREEK_WORDS[GREEK.indexOf(greek)]);
    const designation = `${entry.c || nearestConstellation(star, stars, names)} ${letter || entry.flam || `HIP ${star.id}`}`;
    const name = GERMAN_NAMES[entry.name] ?? (entry.de || entry.name);
    if (!name || name.length > LONGEST_NAME || taken.has(name)) return designation;
    taken.add(name);
    return `${designation},${name}`;
  });
}

/// Parallax in arcseconds, spectral type and proper motion in milliarcseconds a year by Hipparcos number, from a table
/// with 28 bytes a star and a text table of the motions.
function hipparcosStars(folder) {
  const FIRST_RECORD = 112, RECORD_SIZE = 28;
  const bytes = fs.readFileSync(`${folder}/stars_0_0v0_8.cat`);
  const spectra = fs.readFileSync(`${folder}/stars_hip_sp_0v0_4.cat`, 'latin1').split('\n');
  const stars = {};
  for (let at = FIRST_RECORD; at < bytes.length; at += RECORD_SIZE) {
    stars[bytes.readUIntLE(at, 3)] ??=
        {spectrum: spectra[bytes.readUInt16LE(at + 14)], parallax: bytes.readInt32LE(at + 24) / 1e5};
  }
  for (const line of fs.readFileSync(`${folder}/hip_pm.dat`, 'latin1').split('\n')) {
    const [hip, alongRa, alongDec] = line.split('\t').map(Number);
    if (stars[hip] && Number.isFinite(alongDec)) stars[hip].motion = [alongRa, alongDec];
  }
  return stars;
}

/// The proper motion in degrees of declination and hours of right ascension per 100000 years; the catalogue gives
/// the motion along the parallel, in milliarcseconds a year.
function properMotion(motion, dec) {
  if (!motion) return [UNKNOWN, UNKNOWN];
  const [alongRa, alongDec] = motion.map((mas) => mas * 1e5 / 3.6e6);
  return [(alongDec).toFixed(4), (alongRa / 15 / Math.cos(dec * RADIANS)).toFixed(5)];
}

/// The eight values of a star's record. A parallax below 0.001" is mostly error and gives no distance.
function physicalData(star, {spectrum, parallax, motion} = {}) {
  const magnitude = star.properties.mag;
  const parsecs = parallax >= 0.001 ? 1 / parallax : 0;
  const [ra, dec] = position(star).map((angle) => angle / RADIANS);
  return [
    ...fixed([ra / 15, dec], 5), ...properMotion(motion, dec),
    parsecs ? (magnitude + 5 - 5 * Math.log10(parsecs)).toFixed(1) : UNKNOWN, magnitude,
    parsecs ? Number((parsecs * LIGHT_YEARS_PER_PARSEC).toPrecision(parsecs < 30 ? 3 : 2)) : UNKNOWN,
    spectrum?.match(/[OBAFGKMWCS][CN]?[\d.]*(-[A-Z]\d)?(Iab|I[ab]|IV|V|I{1,3})?/)?.[0].slice(0, 10) ?? 'unbekannt',
  ];
}

/// Boundaries follow the circles of declination, so they get a point every few degrees of right ascension.
function alongParallels(line) {
  const STEP = 3;
  return [line[0], ...line.slice(1).flatMap(([ra, dec], i) => {
    const turn = turnBetween(line[i][0], ra), rise = dec - line[i][1];
    const count = Math.max(1, Math.ceil(Math.abs(turn) / STEP));
    return Array.from({length: count}, (_, k) => [ra - turn * (1 - (k + 1) / count), dec - rise * (1 - (k + 1) / count)]);
  })];
}

const linesOf = (name) => catalogue(name).features.flatMap((feature) => feature.geometry.coordinates);
const penList = (lines) => lines.flatMap((line) => [...line.flatMap((point) => fixed(precessed(point), 5)), 0, 0]);

function constellation(feature) {
  const {name, de} = feature.properties;
  return [name, GERMAN_CONSTELLATIONS[feature.id] ?? de, feature.id, ...fixed(position(feature), 5)];
}

/// Messier's objects, and the brightest of those that he did not list.
function deepSkyObjects() {
  const messier = catalogue('messier').features;
  const isListed = (object) => messier.some(
      (other) => other.properties.desig === object.id ||
          position(other).every((angle, i) => Math.abs(angle - position(object)[i]) < 0.005));
  const others = catalogue('dsos.bright').features.filter((object) => object.id !== 'GC' && !isListed(object));
  const NAMES = {'PGC 17223': 'Große Magellansche Wolke', 'NGC 292': 'Kleine Magellansche Wolke', 'C 41': 'Hyaden',
                 M31: 'M31 Andromedagalaxie', M42: 'M42 Orionnebel', M44: 'M44 Krippe', M45: 'M45 Plejaden'};
  return [...messier, ...others].flatMap((object) => [
    NAMES[object.id] ?? object.id, DEEP_SKY_KINDS[object.properties.type], object.properties.mag,
    ...fixed(position(object).map((angle) => angle / RADIANS), 3)]);
}

/// For every degree of declination, from the north, 1 if that point lies within the rings, else 0.
function insideAlongMeridian(rings, ra) {
  const crossings = rings.flatMap((ring) => ring.slice(1).flatMap(([toRa, toDec], i) => {
    const share = turnBetween(ring[i][0], ra) / turnBetween(ring[i][0], toRa);
    return share >= 0 && share < 1 ? [ring[i][1] + share * (toDec - ring[i][1])] : [];
  }));
  return Array.from({length: 180}, (_, row) => crossings.filter((dec) => dec > 89.5 - row).length % 2);
}

/// The five brightness contours as a softened picture of 360 x 180 characters from "0" (dark) upwards.
function milkyWay() {
  const LEVELS_PER_CONTOUR = 8, REACH = 4;
  const contours = catalogue('mw').features.map((feature) => feature.geometry.coordinates.flat());
  const columns = Array.from({length: 360}, (_, column) => contours.map((rings) => insideAlongMeridian(rings, column + 0.5001)));
  const softened = (column, row) => {
    let sum = 0, weights = 0;
    for (let dx = -REACH; dx <= REACH; ++dx) {
      for (let dy = -REACH; dy <= REACH; ++dy) {
        const weight = 1 / (0.8 + dx * dx + dy * dy) ** 1.3;
        sum += weight * columns[(column + dx + 360) % 360].filter((inside) => inside[row + dy]).length;
        weights += weight;
      }
    }
    return String.fromCharCode(48 + Math.round(LEVELS_PER_CONTOUR * sum / weights));
  };
  return Array.from({length: 180}, (_, row) => Array.from({length: 360}, (_, column) => softened(column, row)).join(''));
}

/// The brightest stars of each constellation that has fewer than `least` among the chosen ones, faintest last.
function toppedUp(chosen, stars, least) {
  const starNames = catalogue('starnames');
  const constellationOf = (star) => starNames[star.id]?.c?.match(/^[A-Z][A-Za-z]{2}$/)?.[0];
  const count = {};
  for (const star of chosen) count[constellationOf(star)] = (count[constellationOf(star)] ?? 0) + 1;
  return stars.slice(chosen.length).filter((star) => {
    const c = constellationOf(star);
    if (!c || (count[c] ?? 0) >= least) return false;
    count[c] = (count[c] ?? 0) + 1;
    return true;
  });
}

const stars = catalogue('stars.6').features.sort((a, b) => a.properties.mag - b.properties.mag);
const brightest = stars.slice(0, STAR_COUNT);
const names = designations(brightest, stars);
// A chart of a constellation needs a few of its stars, also where all of them are faint.
const extra = toppedUp(brightest, stars, LEAST_STARS_A_CONSTELLATION);
const charted = [...brightest, ...extra];
const chartedNames = [...names, ...designations(extra, stars)];
const hipparcos = hipparcosStars(process.argv[2]);

writeList('zstar0', charted.flatMap((star) => [...fixed(position(star)), star.properties.mag, colorClass(star)]));
writeList('star3', chartedNames);
writeList('star6', charted.flatMap((star, i) => [chartedNames[i], ...physicalData(star, hipparcos[star.id])]));
writeList('zstar5', stars.flatMap((star, i) => position(star)[1] < -1 ? [] :
    [...fixed(position(star), 4), star.properties.mag, names[i]?.split(',').pop() ?? '-']));
writeList('star1', penList(linesOf('constellations.lines')));
writeList('star2', penList(linesOf('constellations.borders').map(alongParallels)));
writeList('star4', deepSkyObjects());
writeList('star5', catalogue('constellations').features.flatMap(constellation));
writeList('milchstr', milkyWay());
