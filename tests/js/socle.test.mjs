import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';

test('le build du front a produit web/genere', () => {
  assert.ok(existsSync(new URL('../../web/genere', import.meta.url)));
});
