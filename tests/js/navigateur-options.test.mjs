// The test browser's launch options: the features it turns off reach it as
// one switch (Chromium keeps the last --disable-features only), Playwright's
// own list included.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { chromium, optionsChromium, FONCTIONS_COUPEES_PLAYWRIGHT } from '../outils/navigateur.mjs';

test('one --disable-features reaches the browser: Playwright\'s list and RenderDocument', async () => {
  // launched as the shared browser is; its command line read where the system keeps it
  const serveur = await chromium().launchServer(optionsChromium());
  try {
    const args = readFileSync(`/proc/${serveur.process().pid}/cmdline`, 'utf8').split('\0');
    const coupees = args.filter((a) => a.startsWith('--disable-features='));
    assert.equal(coupees.length, 1,
      `Playwright's own --disable-features changed (playwright-core updated?): carry its new list in FONCTIONS_COUPEES_PLAYWRIGHT\n${coupees.join('\n')}`);
    const liste = coupees[0].slice('--disable-features='.length).split(',');
    assert.deepEqual(liste, [...FONCTIONS_COUPEES_PLAYWRIGHT, 'RenderDocument']);
  } finally {
    await serveur.close();
  }
});
