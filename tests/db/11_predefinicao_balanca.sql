-- Scale presets: the module's role reads them and fills a workstation's scale from one through
-- the package routine, and cannot change them.

INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um');
INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, bits_dados, paridade, porta)
  VALUES (1, 'BALANCA-01', 1, 8, 'Nenhum', 'COM1');
INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, porta, padrao, ip)
  VALUES (1, 1, 'COM3', 1, '10.0.0.9'), (2, 1, 'COM4', 0, NULL);

SET ROLE zelta_user;
DO $$
DECLARE
  v_toledo numeric;
  v_item zelta_pcp.parametro_balanca_item%ROWTYPE;
BEGIN
  ASSERT (SELECT count(*) FROM zelta_pcp.predefinicao_balanca
           WHERE nome IN ('Toledo contínuo (com tara e checksum)', 'Toledo contínuo (sem tara)', 'Líder LD2052',
                          'Weightech ST,GS', 'Genérico STX/ETX')) = 5, 'as cinco predefinições deveriam vir com o banco';
  SELECT id_predefinicao_balanca INTO v_toledo FROM zelta_pcp.predefinicao_balanca
   WHERE nome = 'Toledo contínuo (com tara e checksum)';

  PERFORM zelta_pcp.pkg_parametro_balanca_item__aplicar_predefinicao(1, v_toledo);
  SELECT * INTO v_item FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1;
  ASSERT v_item.rotina = 'G' AND v_item.bits_dados = 7 AND v_item.paridade = 'Par' AND v_item.tamanho_quadro = 17
     AND v_item.verifica_checksum = 1 AND v_item.posicao_status_estab = 3 AND v_item.mascara_status_estab = 8
     AND v_item.valor_status_estab = 0 AND v_item.deslocamento_decimais = 2,
    'o item 1 deveria ter a linha e o quadro da predefinição';
  ASSERT v_item.porta = 'COM3' AND v_item.ip = '10.0.0.9', 'a porta e o endereço não são da predefinição';
  ASSERT (SELECT bits_dados FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 2) IS NULL,
    'o item 2 não muda';

  BEGIN
    PERFORM zelta_pcp.pkg_parametro_balanca_item__aplicar_predefinicao(1, -1);
    ASSERT false, 'predefinição inexistente deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'Predefinição de balança -1 não encontrada.', SQLERRM;
  END;
  BEGIN
    PERFORM zelta_pcp.pkg_parametro_balanca_item__aplicar_predefinicao(9, v_toledo);
    ASSERT false, 'item inexistente deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'Balança 9 não encontrada nos parâmetros da estação.', SQLERRM;
  END;

  BEGIN
    UPDATE zelta_pcp.predefinicao_balanca SET bits_dados = 8 WHERE id_predefinicao_balanca = v_toledo;
    ASSERT false, 'zelta_user não deveria alterar uma predefinição';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
  BEGIN
    INSERT INTO zelta_pcp.predefinicao_balanca (nome, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
                                                posicoes_peso, tamanho_string)
      VALUES ('Outra', 9600, 8, 1, 'Nenhum', 'Nenhum', 1, 6);
    ASSERT false, 'zelta_user não deveria criar uma predefinição';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
  BEGIN
    DELETE FROM zelta_pcp.predefinicao_balanca WHERE id_predefinicao_balanca = v_toledo;
    ASSERT false, 'zelta_user não deveria apagar uma predefinição';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
END $$;
RESET ROLE;
