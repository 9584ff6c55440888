#!/usr/bin/env node
// Writes the star lists.
//
// Usage, in the project's folder:
//   npm install --prefix /tmp/sky d3-celestial
//   NODE_PATH=/tmp/sky/node_modules node tools/import/sky.js
'use strict';
const fs = require('fs');

const STAR_COUNT = 1739;
const YEARS_AFTER_J2000 = 4;
const LONGEST_NAME = 19;
const RADIANS = Math.PI / 180;
const GREEK = 'αβγδεζηθικλμνξοπρστυφχψω';
const GREEK_WORDS = `Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda My Ny Xi Omikron Pi Rho Sigma Tau
                     Ypsilon Phi Chi Psi Omega`.split(/\s+/);
const GERMAN_NAMES = {Vega: 'Wega', Altair: 'Atair', Castor: 'Kastor', Alcyone: 'Alkyone'};
// The colour index B-V below which a star is of class 1 (blue) to 7; class 8 is deep red.
const COLOR_LIMITS = [-0.15, 0, 0.3, 0.6, 0.9, 1.45, 1.75];

const catalogue = (name) => require(`d3-celestial/data/${name}.json`);
const writeList = (name, lines) => fs.writeFileSync(`data/000/zulamp/${name}.txt`, lines.join('\n') + '\n');

/// Right ascension and declination in radians, moved by the annual precession.
function position(star) {
  const [ra, dec] = star.geometry.coordinates.map((degrees) => degrees * RADIANS);
  const [m, n] = [46.124, 20.043].map((arcseconds) => arcseconds / 3600 * RADIANS * YEARS_AFTER_J2000);
  return [(ra + m + n * Math.sin(ra) * Math.tan(dec) + 2 * Math.PI) % (2 * Math.PI), dec + n * Math.cos(ra)];
}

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
    const letter = entry.bayer?.replace(/[α-ω]/, (greek) => GREEK_WORDS[GREEK.indexOf(greek)]);
    const designation = `${entry.c || nearestConstellation(star, stars, names)} ${letter || entry.flam || `HIP ${star.id}`}`;
    const name = GERMAN_NAMES[entry.name] ?? (entry.de || entry.name);
    if (!name || name.length > LONGEST_NAME || taken.has(name)) return designation;
    taken.add(name);
    return `${designation},${name}`;
  });
}

const stars = catalogue('stars.6').features.sort((a, b) => a.properties.mag - b.properties.mag);
const brightest = stars.slice(0, STAR_COUNT);
writeList('zstar0', brightest.flatMap(
    (star) => [...position(star).map((angle) => angle.toFixed(6)), star.properties.mag, colorClass(star)]));
writeList('star3', designations(brightest, stars));
