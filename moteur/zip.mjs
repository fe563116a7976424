// The stored ZIP writer of the page engine: an ordered list of named byte
// strings becomes the bytes of a whole archive. Entries are stored (never
// compressed), in the given order, under their names as UTF-8 (bit 11 set),
// with no extra field, comment, data descriptor or ZIP64 record. Given
// HORODATAGE_FIXE it writes the same bytes as the native writer.

/** 1980-01-01 00:00:00 as DOS time and date words. */
export const HORODATAGE_FIXE = Object.freeze({ heure: 0, date: 33 });

let tableCrc = null;

/** The ZIP format's CRC-32 of a byte array, as an unsigned 32-bit number. */
export function crc32(octets) {
  if (!tableCrc) {
    tableCrc = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      tableCrc[n] = c >>> 0;
    }
  }
  let c = 0xffffffff;
  for (let i = 0; i < octets.length; i++) c = tableCrc[(c ^ octets[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const encodeur = new TextEncoder();

// The bytes of an entry's data: every typed array or DataView by the bytes
// it covers, an ArrayBuffer whole, anything else as its text in UTF-8.
function octetsDe(donnees) {
  if (donnees instanceof Uint8Array) return donnees;
  if (ArrayBuffer.isView(donnees)) return new Uint8Array(donnees.buffer, donnees.byteOffset, donnees.byteLength);
  if (donnees instanceof ArrayBuffer) return new Uint8Array(donnees);
  return encodeur.encode(String(donnees));
}

// The current local date and time as DOS words.
function horodatageCourant() {
  const d = new Date();
  return {
    heure: d.getHours() * 2048 + d.getMinutes() * 32 + Math.floor(d.getSeconds() / 2),
    date: (d.getFullYear() - 1980) * 512 + (d.getMonth() + 1) * 32 + d.getDate(),
  };
}

// "Made by" version 2.0 on Unix (host 3): unzip then takes the names as
// written (UTF-8, as bit 11 says) rather than from an MS-DOS code page, and
// gives the files the modes of the external attributes, whose high word is
// a Unix mode: rw-r--r-- for a file, rwxr-xr-x for a name ending in "/"
// (with the MS-DOS directory bit).
const FAIT_PAR = (3 << 8) | 20;
const ATTRIBUTS_FICHIER = 0o100644 * 0x10000;
const ATTRIBUTS_DOSSIER = 0o040755 * 0x10000 + 0x10;

const MAX_16 = 0xffff;
const MAX_32 = 0xffffffff;

function nomCourt(nom) {
  const points = Array.from(nom);
  return points.length <= 60 ? nom : `${points.slice(0, 60).join('')}…`;
}

/**
 * The archive of `entrees` ([{nom, donnees}], in order) as a Uint8Array.
 * `horodatage` ({heure, date}, DOS words) dates every entry; without it, the
 * current local time. Throws a French message when the entries do not fit
 * the format's 16- and 32-bit fields.
 */
export function fabriquerZip(entrees, horodatage = null) {
  const { heure, date } = horodatage ?? horodatageCourant();
  if (entrees.length > MAX_16) {
    throw new Error(`archive impossible : ${entrees.length} fichiers, le format ZIP en admet au plus 65 535`);
  }
  const preparees = entrees.map(({ nom, donnees }) => {
    const texte = String(nom);
    const octetsNom = encodeur.encode(texte);
    const octets = octetsDe(donnees);
    if (octetsNom.length > MAX_16) {
      throw new Error(`archive impossible : le nom « ${nomCourt(texte)} » dépasse les 65 535 octets que le format ZIP admet`);
    }
    if (octets.length > MAX_32) {
      throw new Error(`archive impossible : ${nomCourt(texte)} pèse 4 Gio ou plus, le format ZIP n'en admet pas autant`);
    }
    return { octetsNom, octets, dossier: texte.endsWith('/') };
  });
  let locaux = 0;
  let central = 0;
  for (const { octetsNom, octets } of preparees) {
    locaux += 30 + octetsNom.length + octets.length;
    central += 46 + octetsNom.length;
  }
  if (locaux > MAX_32 || central > MAX_32) {
    throw new Error("archive impossible : l'ensemble dépasse les 4 Gio que le format ZIP admet");
  }

  const sortie = new Uint8Array(locaux + central + 22);
  const vue = new DataView(sortie.buffer);
  let pos = 0;
  const mot16 = (v) => { vue.setUint16(pos, v, true); pos += 2; };
  const mot32 = (v) => { vue.setUint32(pos, v, true); pos += 4; };
  const copier = (o) => { sortie.set(o, pos); pos += o.length; };
  // From "version needed" to "extra field length": the same in a local
  // header and in a central entry.
  const communs = (crc, taille, longueurNom) => {
    mot16(20); mot16(0x0800); mot16(0); mot16(heure); mot16(date);
    mot32(crc); mot32(taille); mot32(taille); mot16(longueurNom); mot16(0);
  };

  const decalages = [];
  const crcs = [];
  for (const { octetsNom, octets } of preparees) {
    const crc = crc32(octets);
    decalages.push(pos);
    crcs.push(crc);
    mot32(0x04034b50);
    communs(crc, octets.length, octetsNom.length);
    copier(octetsNom);
    copier(octets);
  }
  preparees.forEach(({ octetsNom, octets, dossier }, i) => {
    mot32(0x02014b50);
    mot16(FAIT_PAR);
    communs(crcs[i], octets.length, octetsNom.length);
    mot16(0); mot16(0); mot16(0); mot32(dossier ? ATTRIBUTS_DOSSIER : ATTRIBUTS_FICHIER);
    mot32(decalages[i]);
    copier(octetsNom);
  });
  mot32(0x06054b50);
  mot16(0); mot16(0);
  mot16(preparees.length); mot16(preparees.length);
  mot32(central);
  mot32(locaux);
  mot16(0);
  return sortie;
}
