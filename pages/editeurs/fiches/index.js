// The worksheet builder of each tool that prints, by type key (QSpeak has no
// worksheet).
import * as qmatch from './qmatch.js';
import * as qquiz from './qquiz.js';
import * as qcloze from './qcloze.js';
import * as qmix from './qmix.js';
import * as qcross from './qcross.js';
import * as qmap from './qmap.js';
import * as qline from './qline.js';

export const CONSTRUCTEURS = Object.freeze({
  jmatch: qmatch.printVersions,
  jquiz: qquiz.printVersions,
  jcloze: qcloze.printVersions,
  jmix: qmix.printVersions,
  jcross: qcross.printVersions,
  jmm: qmap.printVersions,
  jtl: qline.printVersions,
});
