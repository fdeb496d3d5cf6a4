// Runs the glTF validator over the files named on the command line; fails if any has an error.
const fs = require('fs');
const validator = require('gltf-validator');

const SEVERITY_ERROR = 0;

async function main(files) {
  let invalid = 0;
  for (const file of files) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
    const errors = report.issues.messages.filter((issue) => issue.severity === SEVERITY_ERROR);
    for (const error of errors.slice(0, 5)) {
      console.error(`${file}: ${error.pointer}: ${error.message}`);
    }
    if (errors.length > 0) {
      invalid += 1;
    }
  }
  console.log(`${files.length - invalid} of ${files.length} models are valid`);
  process.exitCode = invalid > 0 ? 1 : 0;
}

main(process.argv.slice(2));
