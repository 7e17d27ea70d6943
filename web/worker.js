// SPDX-License-Identifier: GPL-3.0-or-later
// An ensemble's worker: computes one shard of the ensemble's runs with the
// core (KormelaufCore, put before this text; its WebAssembly comes compiled
// from the page) and hands back its text, the same as `kormelauf
// --first-run` writes, and beside it the runs' counts at the sample times
// of the observed d(t); reports its progress on the way.
'use strict';

self.onmessage = (event) => {
    const { fleas, jumps, runs, seed, firstRun, module } = event.data;
    KormelaufCore({
        instantiateWasm(imports, done) {
            WebAssembly.instantiate(module, imports).then((instance) => done(instance));
            return {};
        },
    }).then((core) => {
        core.onProgress = (fraction) => self.postMessage({ progress: fraction });
        const shard = core.ccall(
            'kl_ensemble_shard',
            'string',
            ['number', 'number', 'number', 'number', 'number'],
            [fleas, jumps, runs, seed, firstRun],
        );
        // The runs' counts at the sample times, for the observed d(t),
        // which the shard's format does not hold.
        const samples = core.ccall('kl_ensemble_samples', 'string', [], []);
        self.postMessage({ shard, samples });
    });
};
